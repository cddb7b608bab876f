/*
 * Tables the three knobs of the Bitcrusher view, which the editor's constructor hands to
 * addControls in one go.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/distortion/CFXBitcrusher.h"

namespace BitcrusherLayout {

using namespace Layout;
using enum CFXBitcrusher::Parameter;

inline constexpr Item kItems[] = {
    knob(kBits, "Bits", {166, 243}, {218, 227}),
    knob(kRate, "Rate", {492, 243}, {422, 227}),
    bigKnob(kMix, "Mix", {280, 122}),
};

}  // namespace BitcrusherLayout
