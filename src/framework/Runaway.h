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
