/*
 * Places the stereo matrix's five controls in a table that ties each to a parameter, for its
 * editor to add.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/reverb/CFXStereoMatrix.h"

namespace StereoMatrixLayout {

using namespace Layout;
using enum CFXStereoMatrix::Parameter;

// Left and right are mirrored: the second points of a pair add up to 640 in x, as 238 + 402.
inline constexpr Item kItems[] = {
    knob(kLeftDelay, "Left Delay", {193, 111}, {238, 155}).captioned(Side::Above),
    knob(kRightDelay, "Right Delay", {465, 111}, {402, 155}).captioned(Side::Above),
    knob(kMonoLevel, "Mono Level", {166, 273}, {218, 257}),
    knob(kStereoLevel, "Stereo Level", {492, 273}, {422, 257}),
    bigKnob(kMix, "Mix", {280, 152}),
};

}  // namespace StereoMatrixLayout
