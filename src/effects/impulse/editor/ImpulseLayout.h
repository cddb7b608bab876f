#pragma once

#include "editor/Layout.h"
#include "effects/impulse/ImpulseParameters.h"

namespace ImpulseLayout {

using namespace Layout;
using enum Impulse::Parameter;

inline constexpr Rect kScopeRect{172, 82, 527, 173};
inline constexpr Rect kEnvelopeRect{166, 76, 533, 189};
inline constexpr Rect kFileNameRect{174, 173, 525, 184};
inline constexpr Rect kThreadingOptionRect{175, 146, 475, 168};  ///< on the system page
inline constexpr Item kLoadButton = button("Load", {314, 56, 385, 74});

inline constexpr Item kItems[] = {
    display("", {168, 79, 531, 185}),
    label("Envelope", Side::Right, {164, 68}),
    kLoadButton,
    miniKnob(kImpuseGain, "Impulse Gain", {421, 59}).captioned(Side::Right),
    knob(kImpulsePitch, "Pitch", {200, 221}, {231, 195}).captioned(Side::Left),
    knob(kMonoLevel, "Mono\nLevel", {458, 221}, {409, 195}).captioned(Side::Right),
    knob(kPreDelay, "Pre-\nDelay", {156, 285}, {205, 279}),
    knob(kStereoWidth, "Width", {503, 285}, {435, 279}),
    bigKnob(kDryWet, "Dry/Wet", {280, 187}),
    knob(kMidBoost, "", {213, 320}, {268, 338}),
    label("Mid Boost", Side::Below, {298, 353}),
    knob(kHighBoost, "", {446, 320}, {373, 338}),
    label("High Boost", Side::Below, {403, 353}),
    rangeSlider(kHighPass, kLowPass, "", {196, 377, 507, 416}, {201, 378}),
    label("High Pass", Side::Left, {198, 387}),
    label("Low Pass", Side::Right, {501, 387}),
};

}  // namespace ImpulseLayout
