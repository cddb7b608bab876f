/*
 * Keeps the last `count` pushed spectra in one allocation, behind which a slot of zeros stands in
 * for whatever hasn't been pushed since the last clear.
 */
#include "effects/impulse/CCircFFTBuffer.h"

#include <algorithm>

bool CCircFFTBuffer::allocate(int slotCount, int slotSize) {
    release();
    storage.reset(allocFloatBuffer((std::int64_t{slotCount} + 1) * slotSize));
    if (!storage)
        return false;
    count = slotCount;
    size = slotSize;
    return true;
}

void CCircFFTBuffer::release() {
    storage.reset();
    count = index = pushedSinceClear = 0;
}

void CCircFFTBuffer::zero() {
    std::fill(slot(0), slot(count), 0.0f);
}

void CCircFFTBuffer::push(const float* block) {
    if (count == 0)
        return;
    // With 3 slots, index 2 wraps to 0, which then holds the oldest block.
    index = (index + 1) % count;
    std::copy_n(block, size, slot(index));
    pushedSinceClear = std::min(pushedSinceClear + 1, count);
}

const float* CCircFFTBuffer::pushOrGet(const float* block, int age) {
    if (age == 0)
        push(block);
    return get(age);
}
