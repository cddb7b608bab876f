#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

/// Replaces an array from `new[]`, or none, by `size` uninitialised bytes. The content is not carried over.
[[nodiscard]] inline uint8_t* reallocateArray(uint8_t* old, int size) {
    auto* fresh = new uint8_t[static_cast<std::size_t>(std::max(size, 0))];  // first, so that a failure keeps `old`
    delete[] old;
    return fresh;
}
