#pragma once

#include "dsp/CReferencedObject.h"
#include "dsp/FloatBuffer.h"

namespace DSP::MEMORY {

/// A reference-counted array of aligned floats.
class CFloatBuffer : public CReferencedObject {
public:
    /// Zeroed. Without data, and of length 0, when `count` is below 1 or memory is short.
    explicit CFloatBuffer(int count) : samples(allocFloatBuffer(count)), sampleCount(samples ? count : 0) {}

    float* data() { return samples.get(); }
    const float* data() const { return samples.get(); }
    int length() const { return sampleCount; }

    void clear() { clearFloatBuffer(data(), sampleCount); }

    /// Resamples all of `source` onto this length, without interpolation. Nothing happens for null or a negative `n`.
    void stretchFrom(const CFloatBuffer* source, int n);

private:
    FloatBufferPtr samples;
    int sampleCount;
};

}  // namespace DSP::MEMORY
