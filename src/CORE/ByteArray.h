#pragma once

#include <cstdint>

/// Frees `old`, which came from `new[]` or is null, and answers `size` uninitialised bytes in its place. When the
/// allocation throws, `old` is still the caller's.
[[nodiscard]] inline std::uint8_t* reallocateArray(std::uint8_t* old, int size) {
    auto* fresh = new std::uint8_t[size];
    delete[] old;
    return fresh;
}
