#pragma once

#include "dsp/FloatBuffer.h"

#include <cstddef>

/// A ring of the latest spectra, each in a slot of its own. Only `allocate` allocates.
class CCircFFTBuffer {
public:
    /// Replaces the ring by zeroed slots of `slotSize` floats. False, and empty, when memory is short.
    bool allocate(int slotCount, int slotSize);
    void release();
    /// Has every slot read as zeros until it is pushed again. Writes nothing, however long the ring.
    void clear() { pushedSinceClear = 0; }
    /// Zeroes every slot, as `clear` makes them look.
    void zero();

    /// Copies the block over the oldest one.
    void push(const float* block);
    /// The block pushed `age` pushes before the newest; null when the ring has no slots.
    const float* get(int age) const {
        if (count == 0)
            return nullptr;
        age %= count;
        return age < pushedSinceClear ? slot((count + index - age) % count) : slot(count);
    }
    /// As `get`, but for age 0 the block is pushed first.
    const float* pushOrGet(const float* block, int age);

private:
    float* slot(int at) const { return storage.get() + std::ptrdiff_t{at} * size; }

    FloatBufferPtr storage;  ///< one slot more than the ring has, which stays zero
    int size = 0;
    int index = 0;
    int count = 0;
    int pushedSinceClear = 0;  ///< the older slots read as the zero one
};
