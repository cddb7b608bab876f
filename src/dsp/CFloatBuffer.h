#pragma once

#include "dsp/CReferencedObject.h"
#include "dsp/FloatBuffer.h"

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace DSP::MEMORY {

/// A reference-counted array of floats, aligned to 16 bytes.
class CFloatBuffer : public CReferencedObject {
public:
    /// Zeroed. Without data, and of length 0, when `count` is below 1 or memory is short. The system hands a large
    /// array over as zeros without writing it, so that its pages cost time only as they are first written.
    explicit CFloatBuffer(int count)
        : samples(count > 0 ? static_cast<float*>(std::calloc(static_cast<size_t>(count), sizeof(float))) : nullptr),
          sampleCount(samples ? count : 0) {}

    float* data() { return samples.get(); }
    const float* data() const { return samples.get(); }
    int length() const { return sampleCount; }

    void clear() { clearFloatBuffer(data(), sampleCount); }

    /// Resamples all of `source` onto this length, without interpolation. Nothing happens for null or a negative `n`.
    void stretchFrom(const CFloatBuffer* source, int n);

private:
    struct Free {
        void operator()(float* data) const { std::free(data); }
    };
    static_assert(alignof(std::max_align_t) >= 16);

    std::unique_ptr<float[], Free> samples;
    int sampleCount;
};

}  // namespace DSP::MEMORY
