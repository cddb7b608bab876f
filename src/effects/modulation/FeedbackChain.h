#pragma once

#include "dsp/StereoBiquad.h"
#include "effects/modulation/CRateReduction.h"
#include "effects/modulation/DelayToneFilter.h"

namespace DSP::DELAY {

/// What a signal passes on its way into the delay's store, once for each repeat:
/// ghost resonance at both cut-offs > bound > tone filter > lofi.
class FeedbackChain {
public:
    struct Settings {
        float sampleRate = 44100.0f;
        float lowpassHz = 22000.0f;
        float highpassHz = 1.0f;
        float ghostGainDb = 0.0f;
        float ghostQ = 0.2f;
    };

    /// The cut-offs are held to 22 kHz and to half the sample rate. The states stay.
    void design(const Settings& settings);

    /// [any] The largest gain of one pass through the filters of such a design, over all frequencies. The lofi stage
    /// never adds to it.
    static double peakGainOf(const Settings& settings);

    /// Above 0 it lowers the rate, below 0 the resolution.
    void setLofi(float amount);

    void reset();

    float processMono(float x) {
        x = filter(x, ghostLowpass.left, ghostHighpass.left, tone.left);
        lofi.processSample(x);
        return x;
    }

    void processStereo(float& left, float& right) {
        left = filter(left, ghostLowpass.left, ghostHighpass.left, tone.left);
        right = filter(right, ghostLowpass.right, ghostHighpass.right, tone.right);
        lofi.processSampleStereo(left, right);
    }

private:
    static constexpr double kDenormalGuard = 1e-23;
    static constexpr float kBound = 2.0f;

    float filter(float x, StereoBiquad::State& atLowpass, StereoBiquad::State& atHighpass,
                 DelayToneFilter::State& toneState) const {
        x = ghostLowpass.process(atLowpass, x, kDenormalGuard);
        x = ghostHighpass.process(atHighpass, x, kDenormalGuard);
        return tone.process(toneState, std::min(kBound, std::max(-kBound, x)));
    }

    StereoBiquad ghostLowpass;
    StereoBiquad ghostHighpass;
    DelayToneFilter tone;
    FX::CRateReduction lofi;
};

}  // namespace DSP::DELAY
