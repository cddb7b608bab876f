/*
 * Describes the stereo phaser's panel within the modulation family.
 */
#include "effects/modulation/editor/PhaserLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Modulation, "Stereo phaser", PhaserLayout::kItems};
}
