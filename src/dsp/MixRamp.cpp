#include "dsp/MixRamp.h"

#include "dsp/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace {

/// This close to its target, the ramp stops and the target itself is applied.
constexpr double kSettledDistance = 1e-6;

struct Weights {
    float first;
    float secondLeft;
    float secondRight;
};

}  // namespace

/// `law` turns the mix factor into weights.
template <typename Law>
void MixRamp::blend(StereoBuffer& a, const StereoBuffer& b, int n, Law law) {
    const auto blendFrame = [&](int i, Weights weights) {
        a.left[i] = a.left[i] * weights.first + b.left[i] * weights.secondLeft;
        a.right[i] = a.right[i] * weights.first + b.right[i] * weights.secondRight;
    };
    const float goal = target.load(std::memory_order_relaxed);
    float mix = current;
    const bool settled = std::fabs(goal - mix) < kSettledDistance;
    // Rounding can halt the ramp just short of settling; from there on its steps need not be taken.
    if (settled || rampStep(mix, goal) == mix) {
        const Weights weights = law(settled ? goal : mix);
        for (int i = 0; i < n; ++i)
            blendFrame(i, weights);
        return;
    }
    for (int i = 0; i < n; ++i) {
        mix = rampStep(mix, goal);
        blendFrame(i, law(mix));
    }
    current = mix;
}

void MixRamp::crossfade(StereoBuffer& a, const StereoBuffer& b, int n) {
    blend(a, b, n, [](float m) { return Weights{m, 1.0f - m, 1.0f - m}; });
}

void MixRamp::crossfadeInvertLeft(StereoBuffer& a, const StereoBuffer& b, int n) {
    blend(a, b, n, [](float m) { return Weights{m, m - 1.0f, 1.0f - m}; });
}

void MixRamp::mixDryWet(StereoBuffer& wet, const StereoBuffer& dry, int n) {
    blend(wet, dry, n, [](float m) {
        const float dryLevel = std::clamp(2.0f * (1.0f - m), 0.0f, 1.0f);
        return Weights{std::clamp(2.0f * m, 0.0f, 1.0f), dryLevel, dryLevel};
    });
}
