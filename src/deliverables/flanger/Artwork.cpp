/*
 * Describes the stereo flanger's panel within the modulation family.
 */
#include "effects/modulation/editor/FlangerLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Modulation, "Stereo flanger", FlangerLayout::kItems};
}
