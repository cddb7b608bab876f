/*
 * Places six knobs and a menu as a constant table, in which each entry ties a parameter to its
 * caption and position.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/distortion/CFXDistortion.h"

namespace DistortionLayout {

using namespace Layout;
using enum CFXDistortion::Parameter;

// The menu entry below takes its choices from this array, so their order here is the order in the
// menu.
inline constexpr const char* kAlgorithmTitles[] = {"Digital", "Clip Distortion", "Logic"};

inline constexpr Item kItems[] = {
    knob(kLevel, "Level", {155, 243}, {210, 237}),
    knob(kTone, "Tone", {501, 243}, {428, 237}),
    bigKnob(kMix, "Mix", {279, 132}),
    knob(kSymmetry, "Symmetry", {175, 108}, {227, 147}).captioned(Side::Above),
    knob(kClipFilter, "Clip Filter", {480, 108}, {412, 147}).captioned(Side::Above),
    knob(kGain, "Gain", {282, 288}, {348, 304}),
    menu(kAlgorithm, "Algorithm", rectAt({277, 100}, {142, 18}), kAlgorithmTitles),
};

}  // namespace DistortionLayout
