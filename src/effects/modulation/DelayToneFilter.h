#pragma once

#include <algorithm>
#include <complex>

namespace DSP::DELAY {

/// A first-order low-pass followed by a first-order high-pass, with the states of two channels.
struct DelayToneFilter {
    struct State {
        float low = 0.0f;
        float high = 0.0f;
    };

    State left;
    State right;

    void design(float lowpassHz, float highpassHz, float sampleRate) {
        // Above 1 the filters ring, and above 2 they run away.
        const auto coefficient = [=](float hertz) {
            return static_cast<float>(std::min(hertz / (sampleRate * 0.5), 1.0));
        };
        lowpassCoef = coefficient(lowpassHz);
        highpassCoef = coefficient(highpassHz);
    }

    void reset() { left = right = {}; }

    float lowpassCoefficient() const { return lowpassCoef; }
    float highpassCoefficient() const { return highpassCoef; }
    /// The magnitude of its response at a frequency in radians a sample.
    double gainAt(double radians) const {
        const std::complex<double> delay = std::polar(1.0, -radians);
        const auto onePole = [&](double coefficient) { return coefficient / (1.0 - (1.0 - coefficient) * delay); };
        return std::abs(onePole(lowpassCoef) * (1.0 - onePole(highpassCoef)));
    }

    float process(State& state, float x) const {
        state.low += (x - state.low) * lowpassCoef;
        state.high += (state.low - state.high) * highpassCoef;
        return state.low - state.high;
    }

private:
    float lowpassCoef = 1.0f;
    float highpassCoef = 0.0f;
};

}  // namespace DSP::DELAY
