#pragma once

#include "dsp/CSimpleMonoDelay.h"

namespace DSP::DELAY {

/// Two mono delays that are set together.
class CStereoDelayBase {
public:
    virtual ~CStereoDelayBase() = default;

    /// Unlike the mono delay, adds no extra sample.
    virtual void setDelayMs(float ms) { setDelayLength(millisecondsToSamples(ms, sampleRate)); }

    /// Allocates only for a length above all earlier ones.
    virtual void setDelayLength(int n) {
        left.setDelayLength(n);
        right.setDelayLength(n);
    }

    /// Rescales the length (rounding down), so that the delay keeps its duration.
    virtual void setSampleRate(float rate) {
        sampleRate = rate;
        left.setSampleRate(rate);
        right.setSampleRate(rate);
    }

    virtual float getSampleRate() const { return sampleRate; }
    virtual int getDelayLength() const { return left.getDelayLength(); }

    virtual void clear() {
        left.reset();
        right.reset();
    }

protected:
    float sampleRate = 44100.0f;
    CSimpleMonoDelay left;
    CSimpleMonoDelay right;
};

}  // namespace DSP::DELAY
