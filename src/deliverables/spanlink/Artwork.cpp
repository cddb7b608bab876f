/*
 * Builds the stereo widener's panel, filed under the reverb family.
 */
#include "effects/reverb/editor/StereoMatrixLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Reverb, "Mid/side stereo widener", StereoMatrixLayout::kItems};
}
