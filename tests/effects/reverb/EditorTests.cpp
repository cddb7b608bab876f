/*
 * Checks on a plugin rig that no control is dead and that each effect parameter belongs to exactly
 * one panel item.
 */
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

TEST(Editor, HasAWorkingControlForEachParameter) {
    Moxel::PluginRig rig;
    EXPECT_EQ(rig.findDeadControls(getPanel().items), "");
    for (int i = 0; i < rig.plugin().getEffect().getParameterCount(); ++i)
        EXPECT_EQ(std::ranges::count(getPanel().items, i, &Layout::Item::parameter), 1) << "parameter " << i;
}
