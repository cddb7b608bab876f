/*
 * Places the gated reverb's controls in a table, which its editor hands to `addControls`.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/reverb/CFXGatedReverb.h"

namespace GatedReverbLayout {

using namespace Layout;
using enum CFXGatedReverb::Parameter;

// The knobs mirror each other: their second points add up to 640 in x, 218 + 422.
inline constexpr Item kItems[] = {
    menu(kTime, "Time", rectAt({320, 287}, kFieldSize), CFXGatedReverb::kNoteNames, 4),
    knob(kDamp, "Damp", {166, 233}, {218, 217}),
    knob(kColor, "Color", {492, 233}, {422, 217}),
    bigKnob(kMix, "Mix", {280, 112}),
};

}  // namespace GatedReverbLayout
