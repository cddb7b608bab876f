#pragma once

#include "effects/modulation/SyncRateTable.h"

#include <numbers>

// What the phaser and the flanger have in common in setting their LFOs.

/// A rate that runs free or follows the host's tempo. A synced sweep is not aligned to the bar.
struct SweepRate {
    bool syncOn = false;
    int syncIndex = 0;
    float freeRate = 0.0f;  ///< Hz

    float hertz(float bpm, float sampleRate) const {
        return syncOn ? syncCodeRateHz(syncIndex, bpm, sampleRate) : freeRate;
    }
};

/// A spread below this restarts the sweep whenever it is set.
inline constexpr float kRestartingSpread = 0.01f;

/// So does a phase of less than this many degrees, either way.
inline constexpr float kRestartingPhase = 1.0f;

inline float degreesToRadians(float degrees) {
    return std::numbers::pi_v<float> * degrees / 180.0f;
}

/// An angle from -2 pi to 2 pi as an LFO's phase offset, 0..1.
inline float radiansToCycles(float angle) {
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    return (angle < 0.0f ? angle + kTwoPi : angle) / kTwoPi;
}
