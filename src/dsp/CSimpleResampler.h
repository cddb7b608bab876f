#pragma once

#include "dsp/CDspBaseObject.h"

/// Stretches or squeezes a block to another length by linear interpolation, holding the last sample at the end.
void resampleLinear(const float* src, int srcCount, float* dst, int dstCount);

namespace DSP::Resample {

/// `resampleLinear` as a sample processor. It keeps nothing from one block to the next.
class CSimpleResampler : public CDspBaseObject {
public:
    void reset() override {}

    virtual void resample(const float* src, int srcCount, float* dst, int dstCount) {
        resampleLinear(src, srcCount, dst, dstCount);
    }
    virtual void resampleLinear(const float* src, int srcCount, float* dst, int dstCount) {
        ::resampleLinear(src, srcCount, dst, dstCount);
    }
};

}  // namespace DSP::Resample
