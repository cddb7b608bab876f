#pragma once

#include <cstdint>
#include <vector>

/// Uniform noise in -1 .. 1, the same on every run and platform.
inline std::vector<float> makeNoise(std::size_t count, std::uint32_t seed = 1) {
    std::vector<float> samples(count);
    for (float& sample : samples) {
        seed = seed * 1664525u + 1013904223u;
        sample = static_cast<float>(static_cast<std::int32_t>(seed)) * 0x1p-31f;
    }
    return samples;
}
