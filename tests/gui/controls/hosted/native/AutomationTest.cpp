/*
 * Changes every parameter from a second thread while the editor is open, and checks that this
 * allocates nothing, shows up on a tick and gets along with a user at work. The rig stands in for
 * the window: it ticks, clicks, types and reads pixels. Each rig is made after the plug-in and
 * gone before it.
 */
#include "framework/CGrendlowe_NerraPlugin.h"
#include "gui/controls/Moxel_ParamDisplay.h"
#include "gui/controls/panel/ControlPanel.h"
#include "support/allocation/AllocationCounter.h"
#include "support/native/gui/EditorRig.h"
#include "support/native/gui/FakeOptionMenu.h"

#include <gtest/gtest.h>

#include <thread>

namespace ControlPanel {
namespace {

using namespace Moxel;

struct AutomationTest : testing::Test {
    void automateAll(float position) {
        for (int index = 0; index < plugin.getEffect().getParameterCount(); ++index)
            plugin.getParameter(index)->setNormalizedValue(position);
    }

    CGrendlowe_NerraPlugin plugin{nullptr, kDeliverable};
};

TEST_F(AutomationTest, AllocatesNothingAndShowsOnTheNextTick) {
    EditorRig rig(*plugin.getEditor());
    std::jthread([this] {
        // Made inside the thread, so that what starting the thread allocates isn't counted.
        const AllocationCounter allocations;
        automateAll(1.0f);
        // Counted before the join, and the tick comes after it, so the tick sees every new value.
        EXPECT_EQ(allocations.count(), 0);
    }).join();
    rig.tick();
    EXPECT_STREQ(rig.find<Moxel_ParamDisplay>().at(0)->getText(), "100.0");
    EXPECT_NEAR(rig.pixel(40, 40).blue, 255, 2);

    // Ticks without a change must not repaint.
    const int repaints = rig.window().repaintCount;
    rig.tick(3);
    EXPECT_EQ(rig.window().repaintCount, repaints);
}

TEST_F(AutomationTest, OtherThreadsAutomateWhileTheEditorIsUsedAndClosed) {
    // Leaving the test asks this thread to stop and waits for it, before the plug-in goes.
    const std::jthread audio([this](std::stop_token stop) {
        for (int step = 0; !stop.stop_requested(); ++step)
            automateAll(static_cast<float>(step % 7) / 6.0f);
    });
    for (int round = 0; round < 30; ++round) {
        // The rig ends with each round, so the editor also closes in the middle of automation.
        EditorRig rig(*plugin.getEditor());
        rig.tick();
        rig.drag(kKnob.getCenter(), kKnob.getTopLeft());
        rig.click(kButton.getCenter());
        // The answer has to be ready before the click that opens the menu.
        FakeOptionMenu::chooseNext({"Saw"});
        rig.click(kMenu.getCenter());
        EXPECT_TRUE(rig.type(kField.getCenter(), "12"));
        rig.tick();
    }
}

}  // namespace
}  // namespace ControlPanel
