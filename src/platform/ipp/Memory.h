#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

/// Every block starts on a cache line.
inline constexpr std::size_t kIppAlignment = 64;

/// Uninitialised aligned memory for `count` elements; null when `count` is below 1 or memory is short.
std::uint8_t* ippsMalloc_8u(std::int64_t count);
float* ippsMalloc_32f(std::int64_t count);

/// Frees a block from the functions above; null is ignored.
void ippsFree(void* block);

struct IppDeleter {
    void operator()(void* block) const { ippsFree(block); }
};

/// Sole owner of a block from the aligned allocator.
template <typename T>
using IppPtr = std::unique_ptr<T, IppDeleter>;
