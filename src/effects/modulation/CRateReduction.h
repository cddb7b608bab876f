#pragma once

#include "dsp/CFXProcessorBase.h"
#include "dsp/FastMath.h"

namespace DSP::FX {

/// The delay's lofi stage: a quantiser, then a sample-and-hold whose clock counts in samples, whatever the rate.
/// Passes its input unchanged until it is set.
class CRateReduction final : public CFXProcessorBase {
public:
    /// From 1, off, down to 0, a hold of 83 samples.
    void setRate(float x) {
        const auto rateFactor = static_cast<float>(x * 0.97 + 0.03);
        increment = fallingCurve(1.0f - rateFactor, 14.0f) * 0.99f + 0.01f;
    }

    /// From 1, off, down to 0, two steps to full scale.
    void setResolution(float x) {
        resolutionFactor = x;
        levels = fallingCurve(1.0f - x, 500.0f) * 16000.0f + 2.0f;
        levelStep = 1.0f / levels;
    }

    void reset() override { heldLeft = heldRight = phase = 0.0f; }

    /// True while every sample passes unchanged and is held: the clock ticks on each one, and nothing is quantised.
    bool passesUnchanged() const { return increment == 1.0f && phase == 0.0f && !(resolutionFactor < 1.0f); }

    /// What the stage holds after it has passed these samples unchanged.
    void holdPassed(float left, float right) {
        heldLeft = left;
        heldRight = right;
    }
    void holdPassed(float sample) { heldLeft = sample; }

    void processSample(float& sample) {
        if (tick())
            heldLeft = quantised(sample);
        sample = heldLeft;
    }

    /// Both channels on one clock.
    void processSampleStereo(float& left, float& right) {
        if (tick()) {
            heldLeft = quantised(left);
            heldRight = quantised(right);
        }
        left = heldLeft;
        right = heldRight;
    }

private:
    /// From 1 at 0 to 0 at 1, steeply at first.
    static float fallingCurve(float x, float bend) { return 1.0f - (bend + 1.0f) * x / (bend * x + 1.0f); }

    float quantised(float x) const { return resolutionFactor < 1.0f ? fastmath::trunc(levels * x) * levelStep : x; }

    bool tick() {
        phase += increment;
        if (phase < 1.0f)
            return false;
        phase -= phase < 2.0f ? 1.0f : fastmath::floor(phase);
        return true;
    }

    float resolutionFactor = 1.0f;
    float levels = 16002.0f;
    float levelStep = 1.0f / levels;
    float increment = 1.0f;
    float heldLeft = 0.0f;
    float heldRight = 0.0f;
    float phase = 0.0f;
};

}  // namespace DSP::FX
