#include "effects/modulation/FeedbackChain.h"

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

}  // namespace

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
