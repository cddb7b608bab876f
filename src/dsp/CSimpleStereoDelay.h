#pragma once

#include "dsp/CStereoDelayBase.h"

namespace DSP::DELAY {

/// Delays a stereo signal by whole samples.
class CSimpleStereoDelay final : public CStereoDelayBase {
public:
    /// `in` and `out` may be the same pair. Much faster than going frame by frame.
    void process(const StereoBuffer& in, StereoBuffer& out, int n) {
        left.processBlock(in.left, out.left, n);
        right.processBlock(in.right, out.right, n);
    }

    /// One frame, in place.
    void processSample(float* leftSample, float* rightSample) {
        *leftSample = left.processOne(*leftSample);
        *rightSample = right.processOne(*rightSample);
    }
};

}  // namespace DSP::DELAY
