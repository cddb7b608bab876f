#pragma once

#include "dsp/StereoBuffer.h"

#include <cmath>
#include <limits>

/// The magnitude from which a value is beyond anything that music leaves behind: 80 dB above full scale.
inline constexpr float kRunawayMagnitude = 1e4f;

/// Whether a value is beyond anything that music leaves behind: not finite, or 80 dB above full scale.
inline bool isRunaway(float value) {
    return !(std::abs(value) < kRunawayMagnitude);
}

/// For state that a reset otherwise keeps: after garbage from the host it would stay for ever, or for many seconds.
inline void clearIfRunaway(float& state) {
    if (isRunaway(state))
        state = 0.0f;
}

// Blocks of both channels. A sample counts from a magnitude of `limit` on, and always when it is NaN: with an infinite
// limit, only what is not finite counts. A search costs two vector instructions for four samples, and the copy little
// more than a plain one, unless a sample comes within a factor of 2 of the limit.

inline constexpr float kNotFinite = std::numeric_limits<float>::infinity();

/// [any] Whether any of the first n frames holds a sample that counts.
bool hasRunaway(const StereoBuffer& audio, int n, float limit = kRunawayMagnitude);

/// [any] Copies n frames, which must not overlap, and answers whether any of them holds a sample that counts.
bool copyFindingRunaway(const StereoBuffer& source, StereoBuffer& destination, int n, float limit = kRunawayMagnitude);

/// [any] Replaces each sample that counts by silence and leaves the others as they are.
void silenceRunaways(StereoBuffer& audio, int n, float limit = kRunawayMagnitude);
