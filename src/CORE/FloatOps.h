#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

// Plain loops over float buffers. Every source is at least as long as the target.
namespace Core {

/// The largest magnitude in the first half of the buffer, the middle value included.
inline float largestMagnitude(std::span<const float> values) {
    float largestSquare = 0.0f;
    for (float value : values.first((values.size() + 1) / 2))
        largestSquare = std::max(largestSquare, value * value);
    return std::sqrt(largestSquare);
}

inline void averageInto(std::span<float> target, std::span<const float> source) {
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = (target[i] + source[i]) * 0.5f;
}

inline void multiplyAddInto(std::span<float> target, std::span<const float> source, float gain) {
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] += source[i] * gain;
}

inline void sumInto(std::span<float> target, std::span<const float> a, std::span<const float> b) {
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = a[i] + b[i];
}

}  // namespace Core
