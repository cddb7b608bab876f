/*
 * Drives the delay's editor with mouse actions and reads the outcome from its parameters and
 * menus. Two time menus share one parameter, and the type decides which of them is visible.
 */
#include "effects/modulation/editor/DelayLayout.h"
#include "gui/controls/COptionMenu.h"
#include "gui/controls/Moxel_ActionButton.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

namespace Moxel {
namespace {

using enum CFXDelay::Parameter;

struct DelayEditor : testing::Test, PluginRig {
    /// The titles that the menus in the time well show.
    std::string shownTime() {
        std::string titles;
        // If both menus were visible their titles would run together and match no expected text.
        for (COptionMenu* menu : find<COptionMenu>())
            if (menu->isVisible() && menu->getParameter() == &parameter(kDivision))
                titles += menu->getCurrent()->getTitle();
        return titles;
    }
};

TEST_F(DelayEditor, EveryControlWorks) {
    EXPECT_EQ(findDeadControls(DelayLayout::kItems), "");

    press(centerOf(*view().controlsOf(kResetFeedback).button));
    EXPECT_EQ(parameter(kResetFeedback).getValue(), 1);
    // Released away from the button, which must let go all the same.
    release({0, 0});
    EXPECT_EQ(parameter(kResetFeedback).getValue(), 0);
}

TEST_F(DelayEditor, ThePatternTypeSwapsTheTimeMenu) {
    const CPoint type = centerOf(*view().controlsOf(kType).menu);
    const CPoint time = centerOf(DelayLayout::kTimeMenuRect);
    EXPECT_EQ(shownTime(), "1/8");
    choose(time, {"1/4T"});
    choose(type, {"Pattern"});
    EXPECT_EQ(shownTime(), "5-5+1ms") << "what plays for a division beyond the patterns";
    choose(time, {"3-4"});
    reopen();
    EXPECT_EQ(shownTime(), "3-4");
    choose(type, {"Stereo"});
    // Both menus set the same value: the entry that reads 3-4 among the patterns is 1/4 among the
    // notes.
    EXPECT_EQ(shownTime(), "1/4");
}

}  // namespace
}  // namespace Moxel
