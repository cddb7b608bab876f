#include "effects/modulation/FeedbackChain.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace DSP::DELAY {
namespace {

constexpr float kHighestCutOffHz = 22000.0f;
constexpr float kLowpassGhostFactor = 2.455f;

/// 10 Hz at 384 kHz. Below it, rounding the coefficients to floats can make a ghost filter unstable.
constexpr float kLowestShareOfRate = 2.6e-5f;

/// The resonance fades out towards 10 Hz and towards 22 kHz, so that an open filter has none.
float ghostGainAt(float hertz, float decibels) {
    if (hertz < 100.0f)
        return decibels * ((hertz - 10.0f) / 90.0f);
    if (hertz > 18000.0f)
        return decibels * (1.0f - (hertz - 18000.0f) / 4051.0f);
    return decibels;
}

/// Enough frequencies, spaced evenly in octaves, to meet each peak within a fraction of a decibel.
constexpr int kResponsePoints = 1024;
constexpr double kLowestResponseHz = 1.0;

double gainAt(const StereoBiquad& filter, double radians) {
    const std::complex<double> z1 = std::polar(1.0, -radians);
    const std::complex<double> z2 = z1 * z1;
    const double b0 = filter.b0, b1 = filter.b1, b2 = filter.b2, a1 = filter.a1, a2 = filter.a2;
    return std::abs((b0 + b1 * z1 + b2 * z2) / (1.0 + a1 * z1 + a2 * z2));
}

}  // namespace

double FeedbackChain::peakGainOf(const Settings& settings) {
    FeedbackChain chain;
    chain.design(settings);
    const double nyquist = settings.sampleRate / 2.0;
    const auto gain = [&](double hertz) {
        const double radians = std::numbers::pi * std::min(hertz, nyquist) / nyquist;
        return gainAt(chain.ghostLowpass, radians) * gainAt(chain.ghostHighpass, radians) * chain.tone.gainAt(radians);
    };
    // The peaks themselves, and a grid for whatever lies between them.
    double peak = std::max(gain(settings.lowpassHz), gain(settings.highpassHz));
    const double octaves = std::log2(nyquist / kLowestResponseHz);
    for (int i = 0; i <= kResponsePoints; ++i)
        peak = std::max(peak, gain(kLowestResponseHz * std::exp2(octaves * i / kResponsePoints)));
    return peak;
}

void FeedbackChain::design(const Settings& settings) {
    const float highest = std::min(kHighestCutOffHz, settings.sampleRate / 2);
    const float lowpassHz = std::min(settings.lowpassHz, highest);
    const float highpassHz = std::min(settings.highpassHz, highest);

    const auto designGhost = [&](StereoBiquad& ghost, float hertz, float factor) {
        const float centre = std::max(hertz, kLowestShareOfRate * settings.sampleRate);
        ghost.setSampleRate(fastmath::toInt(settings.sampleRate));
        ghost.design(StereoBiquad::Type::Peak, centre, settings.ghostQ,
                     ghostGainAt(hertz, settings.ghostGainDb) * factor, false);
    };
    designGhost(ghostLowpass, lowpassHz, kLowpassGhostFactor);
    designGhost(ghostHighpass, highpassHz, 1.0f);
    tone.design(lowpassHz, highpassHz, settings.sampleRate);
    lofi.setSampleRate(settings.sampleRate);
}

void FeedbackChain::setLofi(float amount) {
    lofi.setRate(1.0f - std::max(amount, 0.0f));
    lofi.setResolution(1.0f + std::min(amount, 0.0f));
}

void FeedbackChain::reset() {
    ghostLowpass.reset();
    ghostHighpass.reset();
    tone.reset();
    lofi.reset();
}

}  // namespace DSP::DELAY
