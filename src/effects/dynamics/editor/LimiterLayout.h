/*
 * Places the limiter's release knob and its reduction meter; the marks end with 0 because the
 * reduction bar grows from the right.
 */
#pragma once

#include "editor/Layout.h"
#include "effects/dynamics/CFXLimiter.h"

namespace LimiterLayout {

using namespace Layout;
using enum CFXLimiter::Parameter;

inline constexpr Item kReductionMeter = ledTrack("Gain Reduction", {201, 305}, kSliderLeds);
inline constexpr const char* kReductionMarks[] = {"12 dB", "10", "8", "6", "4", "2", "0"};

inline constexpr Item kItems[] = {
    bigKnob(kRelease, "Release", {280, 122}),
    kReductionMeter,
    scale({204, 333}, 492, kReductionMarks),
};

}  // namespace LimiterLayout
