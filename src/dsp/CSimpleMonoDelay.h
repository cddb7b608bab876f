#pragma once

#include "dsp/CMonoDelayBase.h"

namespace DSP::DELAY {

/// Delays one channel by whole samples. With a length of 0 the input passes straight through.
class CSimpleMonoDelay final : public CMonoDelayBase {
public:
    float processOne(float x) {
        if (length == 0)
            return x;
        buffer[writePos] = x;
        const float delayed = buffer[readPos];
        advance(1);
        return delayed;
    }

    /// `in` and `out` may be the same buffer.
    void processBlock(const float* in, float* out, int n) override;
    void processInPlace(float* samples, int n) { processBlock(samples, samples, n); }

    /// Feeds the line and discards what comes out.
    void write(const float* samples, int n) { processBlock(samples, nullptr, n); }
};

}  // namespace DSP::DELAY
