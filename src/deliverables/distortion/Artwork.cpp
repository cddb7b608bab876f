/*
 * Describes the distortion panel: its family, caption and layout items.
 */
#include "effects/distortion/editor/DistortionLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Distortion, "Three-algorithm distortion", DistortionLayout::kItems};
}
