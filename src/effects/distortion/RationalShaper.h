#pragma once

#include "dsp/StereoFrame.h"

/// A soft clipper that leaves 0 with the given slope, passes through 1 at 1, and stays near that beyond.
struct RationalShaper {
    float slope = 1.0f;

    template <class Sample>
    constexpr Sample curve(Sample x, Sample magnitude, Sample square) const {
        return (slope + magnitude) * x / (square + 1.0f + (slope - 1.0f) * magnitude);
    }

    constexpr float operator()(float x) const {
        const float magnitude = x < 0.0f ? -x : x;
        return curve(x, magnitude, x * x);
    }

    StereoFrame operator()(StereoFrame x) const {
        // The square of near silence is a slow denormal. Anything this small vanishes beside the 1 just the same.
        const StereoFrame magnitude = absFrame(x);
        const StereoFrame raised = _mm_max_ps(magnitude, bothChannels(1e-10f));
        return curve(x, magnitude, raised * raised);
    }
};
