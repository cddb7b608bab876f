#include "dsp/CBiQuad_32.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float kHighestShareOfRate = 0.499f;
constexpr float kSqrt2 = std::numbers::sqrt2_v<float>;

// After a change the old filter is heard alone up to the first of these samples, and the new one from the second.
constexpr int kFadeStart = 10;
constexpr int kFadeEnd = 40;

float flushTiny(float state) {
    return std::fabs(state) < 1e-34f ? 0.0f : state;
}

}  // namespace

void CBiQuad_32::markCoefficientsChanged() {
    if (!rampPending)
        previous = current;
    rampPending = true;
}

void CBiQuad_32::setCoefficients(float b0, float b1, float b2, float a1, float a2) {
    markCoefficientsChanged();
    current = {b0, b1, b2, a1, a2, current.state1, current.state2};
}

void CBiQuad_32::setLowpass(float frequency, float damping) {
    const float K = prewarp(frequency);
    setOverPoles(K * K, 2 * K * K, K * K, K, damping);
}

void CBiQuad_32::setHighpass(float frequency, float damping) {
    setOverPoles(1, -2, 1, prewarp(frequency), damping);
}

void CBiQuad_32::setHighShelf(float frequency, float gainDb) {
    const float K = prewarp(frequency);
    const float K2 = K * K;
    const float V = std::pow(10.0f, std::fabs(gainDb) / 20);
    const float slope = std::sqrt(2 * V) * K;
    if (gainDb >= 0) {
        setOverPoles(V + slope + K2, 2 * (K2 - V), V - slope + K2, K, kSqrt2);
        return;
    }
    // A cut is the inverse of the boost.
    const float E = V + slope + K2;
    const float poleSlope = std::sqrt(2 / V) * K;
    const float F = 1 + poleSlope + K2 / V;
    setCoefficients((1 + kSqrt2 * K + K2) / E, 2 * (K2 - 1) / E, (1 - kSqrt2 * K + K2) / E, -2 * (K2 / V - 1) / F,
                    -(1 - poleSlope + K2 / V) / F);
}

double CBiQuad_32::getDelayAtZeroHertz() const {
    // The derivative of the phase at 0 Hz: numerator (b0 + b1 z^-1 + b2 z^-2) less denominator (1 - a1 z^-1 - a2 z^-2).
    const double b0 = current.b0, b1 = current.b1, b2 = current.b2, a1 = current.a1, a2 = current.a2;
    const double numerator = b0 + b1 + b2;
    const double denominator = 1.0 - a1 - a2;
    if (numerator == 0.0 || denominator == 0.0)
        return 0.0;
    return (b1 + 2.0 * b2) / numerator + (a1 + 2.0 * a2) / denominator;
}

void CBiQuad_32::reset() {
    current.state1 = current.state2 = previous.state1 = previous.state2 = 0.0f;
}

void CBiQuad_32::process(const float* in, float* out, int n) {
    const int faded = rampPending ? std::min(n, kFadeEnd) : 0;
    rampPending = false;

    std::array<float, kFadeEnd> previousOutput;
    previous.process(in, previousOutput.data(), faded);
    current.process(in, out, n);

    std::copy_n(previousOutput.begin(), std::min(faded, kFadeStart), out);
    const auto steps = static_cast<float>(faded - kFadeStart);
    for (int i = kFadeStart; i < faded; ++i) {
        const auto step = static_cast<float>(i - kFadeStart);
        out[i] = previousOutput[i] * (steps - step) / steps + out[i] * step / steps;
    }
}

void CBiQuad_32::Section::process(const float* in, float* out, int n) {
    Section s = *this;  // stays in registers, whatever `out` points to
    for (int i = 0; i < n; ++i) {
        const float w = s.a1 * s.state1 + s.a2 * s.state2 + in[i];
        out[i] = s.b0 * w + s.b1 * s.state1 + s.b2 * s.state2;
        s.state2 = s.state1;
        s.state1 = w;
    }
    // Both: a denormal left in either would keep the filter ringing, slowly, for ever.
    state1 = flushTiny(s.state1);
    state2 = flushTiny(s.state2);
}

float CBiQuad_32::prewarp(float frequency) const {
    return std::tan(std::min(frequency, kHighestShareOfRate / samplePeriod) * std::numbers::pi_v<float> * samplePeriod);
}

void CBiQuad_32::setOverPoles(float n0, float n1, float n2, float K, float damping) {
    const float D = K * K + damping * K + 1;
    setCoefficients(n0 / D, n1 / D, n2 / D, -2 * (K * K - 1) / D, -(K * K - damping * K + 1) / D);
}
