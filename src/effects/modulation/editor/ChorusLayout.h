/*
 * Holds the chorus view's controls as a constant table that its editor hands to addControls. The
 * outer knobs mirror each other about x = 329: Speed at 193 and Stages at 465 are both 136 away.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/modulation/CFXChorus.h"

namespace ChorusLayout {

using namespace Layout;
using enum CFXChorus::Parameter;

inline constexpr Item kItems[] = {
    knob(kTime, "Time", {329, 106}, {320, 159}).captioned(Side::Above),
    knob(kStages, "Stages", {465, 151}, {402, 195}).captioned(Side::Above),
    knob(kSpeed, "Speed", {193, 151}, {238, 195}).captioned(Side::Above),
    knob(kDepth, "Depth", {492, 288}, {422, 277}),
    knob(kOffset, "Offset", {166, 288}, {218, 277}),
    bigKnob(kMix, "Mix", {280, 187}),
};

}  // namespace ChorusLayout
