/*
 * Describes the ring modulator and vibrato panel, in the modulation family.
 */
#include "effects/modulation/editor/WobblexLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Modulation, "Ring modulator and vibrato", WobblexLayout::kItems};
}
