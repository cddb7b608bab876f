#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Core {

/// Combines the data with a repeating mask; doing so twice restores it. This obscures, it doesn't protect.
inline void applyMask(std::span<uint8_t> data, std::span<const uint8_t> mask) {
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] ^= mask[i % mask.size()];
}

/// The mask of both resource container formats.
inline constexpr uint8_t kResourceMask[] = {0x59, 0xC3};

}  // namespace Core
