/*
 * Builds the convolution reverb's panel from the impulse layout's items.
 */
#include "effects/impulse/editor/ImpulseLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Reverb, "Convolution reverb", ImpulseLayout::kItems};
}
