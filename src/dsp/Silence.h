#pragma once

#include <cmath>
#include <limits>

/// `count` after one more frame: 0 if the frame has sound in it, else one more, as far as an int goes.
inline int countSilentFrame(int count, float left, float right) {
    constexpr float kSilence = 1e-10f;
    if (std::abs(left) > kSilence || std::abs(right) > kSilence)
        return 0;
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}
