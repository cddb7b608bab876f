/*
 * Multiplies channels by a gain that moves towards an atomic target. The public apply methods end
 * in one private routine that reads the target once per block, so a change made meanwhile waits
 * for the next block. The gain reached carries over between blocks.
 */
#include "dsp/GainRamp.h"

#include "dsp/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace {

/// This close to its target, the ramp stops and the target itself is applied.
constexpr double kSettledDistance = 1e-4;

void widen(FloatRange& peaks, const float* samples, int n) {
    const FloatRange block = ippsMinMax_32f(samples, n);
    peaks = {std::min(peaks.min, block.min), std::max(peaks.max, block.max)};
}

}  // namespace

void GainRamp::snapToTarget() {
    current = target.load(std::memory_order_relaxed);
    resetPeaks();
}

void GainRamp::applyMono(float* samples, int n) {
    apply({samples}, n);
}

void GainRamp::applyStereo(StereoBuffer& pair, int n) {
    apply({pair.left, pair.right}, n);
}

void GainRamp::applyTwoStereo(StereoBuffer& first, StereoBuffer& second, int n) {
    apply({first.left, first.right, second.left, second.right}, n);
}

void GainRamp::applyStereoMetered(StereoBuffer& pair, int n) {
    // The gain comes first, so that the peaks describe the output and not the input.
    applyStereo(pair, n);
    widen(peaksLeft, pair.left, n);
    widen(peaksRight, pair.right, n);
}

void GainRamp::getNegativePeaks(float& left, float& right) const {
    left = std::fabs(peaksLeft.min);
    right = std::fabs(peaksRight.min);
}

void GainRamp::getPositivePeaks(float& left, float& right) const {
    left = peaksLeft.max;
    right = peaksRight.max;
}

void GainRamp::apply(std::initializer_list<float*> channels, int n) {
    const float goal = target.load(std::memory_order_relaxed);
    // Checked only at the start of a block. `current` keeps its value, less than 1e-4 off the
    // goal, and a later ramp starts from there.
    if (std::fabs(double{goal} - current) < kSettledDistance) {
        if (goal != 1.0f)  // which would change nothing
            for (float* samples : channels)
                ippsMulC_32f_I(goal, samples, n);
        return;
    }
    float gain = current;
    for (int i = 0; i < n; ++i) {
        gain = rampStep(gain, goal);
        // Channels form the inner loop so that the gain advances once per frame, not once per
        // channel.
        for (float* samples : channels)
            samples[i] *= gain;
    }
    current = gain;
}
