#pragma once

#include "dsp/StereoBuffer.h"

namespace DSP {

/// A sample processor. Derived classes override the per-sample operations; the block and in-place forms follow.
class CDspBaseObject {
public:
    virtual ~CDspBaseObject() = default;

    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual float getSampleRate() const { return sampleRate; }

    /// Clears the processing state.
    virtual void reset() = 0;

    virtual void processSample(const float* /*in*/, float* /*out*/) {}
    virtual void processSampleStereo(const float* /*inL*/, const float* /*inR*/, float* /*outL*/, float* /*outR*/) {}

    virtual void processBlock(const float* in, float* out, int n) {
        for (int i = 0; i < n; ++i)
            processSample(in + i, out + i);
    }
    virtual void processBlockStereo(const StereoBuffer& in, StereoBuffer& out, int n) {
        for (int i = 0; i < n; ++i)
            processSampleStereo(in.left + i, in.right + i, out.left + i, out.right + i);
    }

    virtual void processSampleStereoInPlace(float* left, float* right) {
        processSampleStereo(left, right, left, right);
    }
    virtual void processSampleInPlace(float* sample) { processSample(sample, sample); }
    virtual void processBlockInPlace(float* samples, int n) { processBlock(samples, samples, n); }
    virtual void processBlockStereoInPlace(StereoBuffer& pair, int n) { processBlockStereo(pair, pair, n); }

protected:
    float sampleRate = 44100.0f;
};

}  // namespace DSP
