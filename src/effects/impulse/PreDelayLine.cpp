/*
 * Swaps each incoming frame with the one stored `length` frames earlier, so one index serves for
 * both reading and writing. A delay of 0 bypasses the ring.
 */
#include "effects/impulse/PreDelayLine.h"

#include <algorithm>
#include <utility>

void PreDelayLine::process(const StereoBuffer& in, StereoBuffer& out, int frames, int delay) {
    delay = std::clamp(delay, 0, static_cast<int>(left.size()));
    // What a longer setting has left behind must not be heard when the ring grows again.
    if (delay != length)
        clearFrom(std::exchange(length, delay));
    if (length == 0)
        return out.copyChannelsFrom(in, frames);

    for (int i = 0; i < frames; ++i) {
        out.left[i] = std::exchange(left[index], in.left[i]);
        out.right[i] = std::exchange(right[index], in.right[i]);
        // Not `==`, because a shortened delay may leave the index beyond the new length.
        if (++index >= length)
            index = 0;
    }
}

void PreDelayLine::clear() {
    clearFrom(0);
    index = 0;
}

void PreDelayLine::clearFrom(int start) {
    std::fill(left.begin() + start, left.end(), 0.0f);
    std::fill(right.begin() + start, right.end(), 0.0f);
}
