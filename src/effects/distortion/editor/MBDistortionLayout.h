/*
 * Places the knobs, the band display and the captions in a constant table, with the solo and mute
 * rectangles kept apart in an array of their own.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/distortion/CFXMBDistortion.h"

namespace MBDistortionLayout {

using namespace Layout;
using enum CFXMBDistortion::Parameter;

inline constexpr Rect kBandDisplayRect = rectAt({196, 293}, {308, 88});
inline constexpr Size kSoloMuteSize{55, 20};
// One for each band, from low to high. The display above ends at 293 + 88 = 381, and the captions
// start where these end, at 387 + 20 = 407.
inline constexpr Rect kSoloMuteRects[] = {
    rectAt({201, 387}, kSoloMuteSize),
    rectAt({324, 387}, kSoloMuteSize),
    rectAt({446, 387}, kSoloMuteSize),
};

inline constexpr Item kItems[] = {
    display("", kBandDisplayRect),
    knob(kLevelLow, "Low\nLevel", {166, 216}, {218, 207}),
    knob(kLevelMid, "Mid\nLevel", {299, 239}, {350, 252}).captioned(Side::Left),
    knob(kLevelHigh, "High\nLevel", {492, 216}, {422, 207}),
    bigKnob(kMix, "Mix", {280, 90}),
    label("Low", Side::Below, {227, 407}),
    label("Mid", Side::Below, {350, 407}),
    label("High", Side::Below, {472, 407}),
};

}  // namespace MBDistortionLayout
