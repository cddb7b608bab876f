/*
 * Places the reverb's seven controls in a table that ties each to a parameter, for the editor to
 * hand to `addControls`.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/reverb/CFXReverb.h"

namespace ReverbLayout {

using namespace Layout;
using enum CFXReverb::Parameter;

// Left and right knobs are mirrored, so move them in pairs: second points add up to 640 in x, as
// 241 + 399.
inline constexpr Item kItems[] = {
    knob(kTime, "Time", {213, 109}, {241, 163}).captioned(Side::Above),
    knob(kPreDelay, "Pre-Delay", {156, 224}, {213, 238}),
    knob(kDamp, "Damp", {502, 224}, {427, 238}),
    knob(kWidth, "Width", {445, 109}, {399, 163}).captioned(Side::Above),
    knob(kMod, "Mod", {445, 339}, {399, 312}),
    knob(kColor, "Color", {213, 339}, {241, 312}),
    bigKnob(kMix, "Mix", {280, 175}),
};

}  // namespace ReverbLayout
