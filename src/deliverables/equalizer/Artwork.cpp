/*
 * Builds the four-band equalizer's panel in a family of its own.
 */
#include "effects/equalizer/editor/EqualizerLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Equalizer, "Four-band equalizer", EqualizerLayout::kItems};
}
