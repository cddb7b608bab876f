/*
 * Switches the rate between free and synced from another thread and checks which parameter the
 * knob then moves. The rebinding waits for a tick, so the test ticks or reopens the editor before
 * it drags again.
 */
#include "gui/controls/Moxel_AnimKnob.h"
#include "gui/controls/Moxel_TextEdit.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace Moxel {
namespace {

// The caption must be on the panel, as the search result is used directly.
int indexOf(std::string_view caption) {
    return std::ranges::find(getPanel().items, caption, &Layout::Item::caption)->parameter;
}

TEST(SyncedRate, TheKnobFollowsASwitchThatOtherThreadsSet) {
    PluginRig rig;
    const auto rate = rig.view().controlsOf(indexOf("Rate"));
    const auto dragUp = [&](std::string_view caption, double pixels) {
        const CPoint knob = rig.centerOf(*rig.view().controlsOf(indexOf(caption)).knob);
        // Screen y grows downwards, so going up subtracts.
        rig.drag(knob, {knob.x, knob.y - pixels});
    };
    ParameterProperty& freeRate = rig.parameter(indexOf("Rate"));
    ParameterProperty& sync = rig.parameter(indexOf("Sync"));
    ParameterProperty& phase = rig.parameter(indexOf("Phase"));
    dragUp("Phase", 20);
    // Without sync the phase knob ignores the drag.
    EXPECT_EQ(phase.getValue(), 0);

    std::thread([&] { sync.setValue(1); }).join();
    // The join has ended the write, yet the knob stays on its old parameter until the tick.
    EXPECT_EQ(rate.knob->getParameter(), &freeRate) << "rebound off the GUI thread";
    rig.tick();
    ParameterProperty& syncedRate = *rate.field->getParameter();
    EXPECT_EQ(syncedRate.getValue(), 4);
    dragUp("Rate", 83);  // three of 29 steps in 800 pixels
    dragUp("Phase", 20);
    EXPECT_EQ(syncedRate.getValue(), 7);
    EXPECT_EQ(freeRate.getValue(), 0.2f);
    EXPECT_GT(phase.getValue(), 0);

    sync.setValue(0);
    rig.reopen();
    const float before = freeRate.getNormalizedValue();
    dragUp("Rate", 50);
    EXPECT_NEAR(freeRate.getNormalizedValue(), before + 0.25f, 0.01f);
    EXPECT_EQ(rate.field->getParameter(), &freeRate);
    // The free drag must leave the synced rate at its 7.
    EXPECT_EQ(syncedRate.getValue(), 7);
}

}  // namespace
}  // namespace Moxel
