/*
 * Builds the three-band distortion's panel from caption and layout items.
 */
#include "effects/distortion/editor/MBDistortionLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Distortion, "Three-band distortion", MBDistortionLayout::kItems};
}
