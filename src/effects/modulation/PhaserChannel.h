#pragma once

#include "effects/modulation/ModulationLfo.h"

#include <array>

/// What both channels of the phaser are set to.
struct PhaserSettings {
    static constexpr int kMaxStages = 24;

    float feedback = 0.0f;
    float depth = 0.3f;
    int stageCount = 16;
    float windowMin = 0.1f;  ///< the coefficient moves from `windowMax` towards `windowMin`
    float windowMax = 0.9f;
    float offsetAdd = 0.0f;  ///< these two shift and narrow the LFO's swing
    float offsetScale = 1.0f;

    /// The all-pass coefficient for an LFO value in -1..1.
    float coefficientAt(float sweep) const;
};

/// [audio] A chain of first-order all-passes with feedback around it, swept by a triangle.
class PhaserChannel {
public:
    PhaserChannel() { lfo.setWaveform(LfoWaveform::Triangle); }

    /// Forgets the signal and restarts the sweep.
    void clear();

    /// Moves the sweep to an angle in radians.
    void setPhase(float angle);

    float tick(float x, const PhaserSettings& settings) {
        const double sweep = lfo.nextTriangle();
        if (++updateCounter == kUpdateInterval) [[unlikely]] {
            updateCounter = 0;
            coefficient = settings.coefficientAt(static_cast<float>(sweep));
        }

        const float c = coefficient;
        float v = x + lastOutput * settings.feedback;
        for (int stage = 0; stage < settings.stageCount; ++stage) {
            const float w = v + c * state[stage];
            v = state[stage] - c * w;
            state[stage] = w + kDenormalGuard;  // only here, where the next stage need not wait for it
        }
        return lastOutput = v;
    }

    ModulationLfo lfo;

private:
    static constexpr int kUpdateInterval = 20;  // samples
    static constexpr float kDenormalGuard = 1e-19f;

    int updateCounter = 0;
    float coefficient = 0.0f;
    float lastOutput = 0.0f;
    std::array<float, PhaserSettings::kMaxStages> state{};
};
