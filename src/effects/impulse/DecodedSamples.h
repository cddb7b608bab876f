#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// Two channels of equal length that belong to someone else.
struct StereoSpan {
    std::span<const float> left;
    std::span<const float> right;

    int frames() const { return static_cast<int>(left.size()); }
    StereoSpan slice(int start, int count) const { return {left.subspan(start, count), right.subspan(start, count)}; }
};

/// An impulse response in memory: two channels of equal length.
struct DecodedSamples {
    explicit DecodedSamples(std::size_t frameCount = 0) : left(frameCount), right(frameCount) {}

    int frames() const { return static_cast<int>(left.size()); }
    operator StereoSpan() const { return {left, right}; }

    std::vector<float> left;
    std::vector<float> right;
};

/// As states and written files store a sample: truncated, and never below -32767.
inline int16_t toInt16(float sample) {
    constexpr float kLimit = 32767.0f;
    return static_cast<int16_t>(std::max(-kLimit, std::min(kLimit, sample * 32768.0f)));
}
