#pragma once

#include "effects/modulation/ModulationLfo.h"
#include "effects/modulation/StandstillGate.h"

#include <algorithm>

/// [audio] Turns the two sides down in turn. Neither is ever raised.
class AutoPanner {
public:
    AutoPanner() { lfo.setWaveform(LfoWaveform::Sine); }

    void setSampleRate(float rate) { lfo.setSampleRate(rate); }

    void setFrequency(float hertz) {
        gate.setFrequency(hertz);
        lfo.setFrequency(hertz);
    }

    /// At 1, each side falls silent once a cycle.
    void setDepth(float newDepth) { depth = newDepth; }

    /// The sweep carries on.
    void reset() { gate.jumpToTarget(); }

    void processFrame(float left, float right, float* leftOut, float* rightOut) {
        const float swing = gate.next() * depth;
        const auto position = static_cast<float>(lfo.nextSine() * 0.5 * swing + 0.5);
        *leftOut = std::clamp(2.0f * (1.0f - position), 0.0f, 1.0f) * left;
        *rightOut = std::clamp(2.0f * position, 0.0f, 1.0f) * right;
    }

private:
    ModulationLfo lfo;
    StandstillGate gate;
    float depth = 0.0f;
};
