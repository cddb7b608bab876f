/*
 * Turns the LFO's sync on through its menu and, after a tick, expects the rate field to show a
 * note.
 */
#include "effects/modulation/CFXModMaster.h"
#include "gui/controls/COptionMenu.h"
#include "gui/controls/Moxel_TextEdit.h"
#include "support/plugin_rig/PluginRig.h"

#include <gtest/gtest.h>

TEST(WobblexEditor, TheRateTurnsIntoANoteWithSync) {
    Moxel::PluginRig rig;
    rig.choose(rig.centerOf(*rig.view().controlsOf(CFXModMaster::kLfoSync).menu), {"On"});
    rig.tick();
    EXPECT_EQ(std::string(rig.view().controlsOf(CFXModMaster::kLfoRate).field->getText()), "1/8T");
}
