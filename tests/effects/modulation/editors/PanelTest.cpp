/*
 * Expects no control on the panel to be dead.
 */
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

TEST(Panel, EveryControlMovesItsParameter) {
    Moxel::PluginRig rig;
    EXPECT_EQ(rig.findDeadControls(getPanel().items), "");
}
