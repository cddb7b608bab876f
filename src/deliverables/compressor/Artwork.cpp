/*
 * Describes the compressor panel, placing it in the dynamics family.
 */
#include "effects/dynamics/editor/CompressorLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Dynamics, "Side-chain compressor", CompressorLayout::kItems};
}
