/*
 * Hands out and releases uninitialised blocks on the common alignment, reporting failure as null
 * instead of throwing.
 */
#include "platform/ipp/Memory.h"

#include <limits>
#include <new>

namespace {

template <typename T>
T* allocateAligned(std::int64_t count) {
    // Bounding the count first keeps the multiplication below from overflowing: with a 64-bit
    // ptrdiff_t, floats stop at 2^60 - 1 elements.
    constexpr auto kMaxCount = std::numeric_limits<std::ptrdiff_t>::max() / 2 / std::int64_t{sizeof(T)};
    if (count < 1 || count > kMaxCount)
        return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
    return static_cast<T*>(::operator new(bytes, std::align_val_t{kIppAlignment}, std::nothrow));
}

}  // namespace

std::uint8_t* ippsMalloc_8u(std::int64_t count) {
    return allocateAligned<std::uint8_t>(count);
}

float* ippsMalloc_32f(std::int64_t count) {
    return allocateAligned<float>(count);
}

// Memory from the aligned form of operator new must go back through the aligned form of delete
// with the same alignment.
void ippsFree(void* block) {
    ::operator delete(block, std::align_val_t{kIppAlignment});
}
