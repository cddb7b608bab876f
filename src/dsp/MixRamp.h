#pragma once

#include "dsp/StereoBuffer.h"

#include <atomic>

/// Blends a second pair into a first by a mix factor m that glides to its target: 1 is the first alone, 0 the second.
class MixRamp {
public:
    /// [any]
    void setTarget(float mix) { target.store(mix, std::memory_order_relaxed); }

    /// [audio] a = a * m + b * (1 - m)
    void crossfade(StereoBuffer& a, const StereoBuffer& b, int n);

    /// [audio] As `crossfade`, with the left channel of `b` inverted.
    void crossfadeInvertLeft(StereoBuffer& a, const StereoBuffer& b, int n);

    /// [audio] Both at full level at m = 0.5; above it the dry signal fades, below it the wet one.
    void mixDryWet(StereoBuffer& wet, const StereoBuffer& dry, int n);

private:
    template <typename Law>
    void blend(StereoBuffer& a, const StereoBuffer& b, int n, Law law);

    std::atomic<float> target{1.0f};
    float current = 1.0f;
};
