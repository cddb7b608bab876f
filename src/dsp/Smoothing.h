#pragma once

/// Share of the remaining distance that a smoothed value covers with each sample.
inline constexpr double kRampStep = 0.005;

/// One sample's step of `value` towards `target`.
inline float rampStep(float value, float target) {
    return static_cast<float>(value + (target - value) * kRampStep);
}

/// The same with a tiny offset, which keeps a value that glides to 0 from becoming denormal.
inline float rampStep(float value, float target, double denormalGuard) {
    return static_cast<float>(value + denormalGuard + (target - value) * kRampStep);
}
