/*
 * Tries each control of the panel and expects no dead one.
 */
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

TEST(BitcrusherEditor, EveryControlMovesItsParameter) {
    EXPECT_EQ(Moxel::PluginRig().findDeadControls(getPanel().items), "");
}
