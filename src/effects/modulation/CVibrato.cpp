/*
 * Turns parameters into targets for the per-sample code in the header. Depth and fade are glided
 * to there, so a change takes hold gradually; phase and rate go straight to both sweeps, of which
 * the second serves the dual stereo form alone.
 */
#include "effects/modulation/CVibrato.h"

namespace DSP::FX {
namespace {

constexpr double kInitialRateHz = 6.0;
constexpr float kSecondLfoLead = 0.1f;  // cycles
constexpr float kStandstillHz = 0.0101f;
constexpr float kLargestDepth = 65526.0f;  // samples

/// 1 at a standstill, 0.75 at 10 Hz, 0.1 at 16 kHz.
float depthScaleAt(float hertz) {
    const float share = 1.0f - static_cast<float>(1.0 - hertz / 16000.0);
    // At 10 Hz the share is 0.000625, the curve about 0.727 and the result about 0.754.
    const float curve = 1.0f - 601.0f * share / (600.0f * share + 1.0f);
    return std::clamp(curve * 0.9f + 0.1f, 0.1f, 1.0f);
}

}  // namespace

CVibrato::CVibrato() {
    for (ModulationLfo* lfo : {&lfo1, &lfo2}) {
        lfo->setWaveform(LfoWaveform::Sine);
        lfo->setFrequency(kInitialRateHz);
    }
    setParameter(kPhase, 0.0f);
}

void CVibrato::setParameter(int index, float value) {
    switch (index) {
    case kPhase: {
        const float second = value + kSecondLfoLead;
        lfo1.setPhase(value);
        // Wraps once: 0.95 leads to 1.05, hence 0.05.
        lfo2.setPhase(second > 1.0f ? second - 1.0f : second);
        break;
    }
    case kRate:
        lfo1.setFrequency(value);
        lfo2.setFrequency(value);
        active = value <= kStandstillHz ? 0.0f : 1.0f;
        rateScale = depthScaleAt(value);
        break;
    case kDepth: {
        const float depth = std::clamp(value, 0.0f, 1.0f);
        // Half the sweep's reach: at 44100 Hz, depth 0.5 gives 551.25, cut to 551, so the target
        // is 275.5 samples.
        depthTarget = std::min(kLargestDepth, fastmath::trunc(0.05f * sampleRate * depth * depth) * 0.5f);
        break;
    }
    }
}

void CVibrato::setSampleRate(float rate) {
    sampleRate = rate;
    lfo1.setSampleRate(rate);
    lfo2.setSampleRate(rate);
}

void CVibrato::reset() {
    const auto written = cameRound ? line1.size() : static_cast<size_t>(writeIndex);
    std::fill_n(line1.begin(), written, 0.0f);
    std::fill_n(line2.begin(), written, 0.0f);
    cameRound = false;
    writeIndex = 1;
    // The smoothed depth and fade are kept, so they need not glide up again.
    smoothedDelay = 0.0f;
    restartLfos();
}

void CVibrato::restartLfos() {
    lfo1.restart();
    lfo2.restart();
}

}  // namespace DSP::FX
