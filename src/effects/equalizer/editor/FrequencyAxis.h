#pragma once

#include "dsp/FastMath.h"

#include <algorithm>

namespace Moxel {

/// A logarithmic scale of frequencies across a width. It is measured in steps of 2 % from 10 Hz.
struct FrequencyAxis {
    float minHz;
    float maxHz;

    float frequencyAt(float position, float width) const {
        return minHz * fastmath::pow(kStep, position * stepCount() / width);
    }

    /// What lies beyond the upper end is placed on it.
    float positionOf(float hertz, float width) const {
        return width * (stepOf(std::min(hertz, maxHz)) - stepOf(minHz)) / stepCount();
    }

private:
    static constexpr float kStep = 1.02f;
    static constexpr float kLogOfStep = 0.01980261f;

    static float stepOf(float hertz) { return fastmath::log(0.1f * hertz) / kLogOfStep; }
    float stepCount() const { return stepOf(maxHz) - stepOf(minHz); }
};

/// Of the equalizer's grid, curves, handles and analyser.
inline constexpr FrequencyAxis kEqAxis{16.0f, 22050.0f};

}  // namespace Moxel
