#pragma once

#include "dsp/StereoBuffer.h"
#include "platform/ipp/Vector.h"

#include <atomic>
#include <initializer_list>

/// A gain that glides to its target instead of stepping, and can keep the peaks of what it produced.
class GainRamp {
public:
    /// [any] A linear factor; the next block ramps towards it.
    void setTarget(float gain) { target.store(gain, std::memory_order_relaxed); }

    /// [audio] Jumps to the target and forgets the peaks, so that no ramp follows a reset.
    void snapToTarget();

    /// [audio] Multiply in place; all channels of a frame get the same gain.
    void applyMono(float* samples, int n);
    void applyStereo(StereoBuffer& pair, int n);
    void applyTwoStereo(StereoBuffer& first, StereoBuffer& second, int n);

    /// [audio] As `applyStereo`, and widens the peaks by the samples produced.
    void applyStereoMetered(StereoBuffer& pair, int n);

    /// [audio] Magnitudes of the lowest and of the highest samples since the peaks were last reset.
    void getNegativePeaks(float& left, float& right) const;
    void getPositivePeaks(float& left, float& right) const;
    void resetPeaks() { peaksLeft = peaksRight = {}; }

private:
    void apply(std::initializer_list<float*> channels, int n);

    std::atomic<float> target{1.0f};
    float current = 1.0f;
    FloatRange peaksLeft{};
    FloatRange peaksRight{};
};
