#pragma once

#include <cmath>

/// Whether a value is beyond anything that music leaves behind: not finite, or 80 dB above full scale.
inline bool isRunaway(float value) {
    return !(std::abs(value) < 1e4f);
}

/// For state that a reset otherwise keeps: after garbage from the host it would stay for ever, or for many seconds.
inline void clearIfRunaway(float& state) {
    if (isRunaway(state))
        state = 0.0f;
}

// Blocks. The searches take a few vector instructions for each four samples; the copy costs no more than a plain one.

/// [any] Whether any of the n samples is runaway.
bool hasRunaway(const float* samples, int n);

/// [any] Copies n samples, which must not overlap, and answers whether any of them is runaway.
bool copyFindingRunaway(const float* source, float* destination, int n);

/// [any] Replaces each runaway sample by silence and leaves the others as they are.
void silenceRunaways(float* samples, int n);
