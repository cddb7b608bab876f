/*
 * Delays two channels through a ring each, with one shared position. `process` swaps the block
 * with the ring, so each slot gives up its old sample as it takes the new one. `write` takes the
 * same steps without output.
 */
#include "framework/LatencyDelay.h"

#include "framework/Runaway.h"

#include <xmmintrin.h>

#include <algorithm>
#include <utility>

namespace {

/// As `std::swap_ranges`, four samples at a time, which the compiler does not manage by itself.
void swapSamples(float* a, float* b, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128 fromA = _mm_loadu_ps(a + i);
        _mm_storeu_ps(a + i, _mm_loadu_ps(b + i));
        _mm_storeu_ps(b + i, fromA);
    }
    for (; i < count; ++i)
        std::swap(a[i], b[i]);
}

}  // namespace

void LatencyDelay::reserve(int capacity) {
    if (capacity > std::ssize(left)) {
        // `left` grows last because its size counts as the capacity: should that allocation throw,
        // `right` is merely the longer one.
        right.resize(capacity);
        left.resize(capacity);
    }
}

void LatencyDelay::setLength(int frames) {
    length = std::clamp(frames, 0, static_cast<int>(left.size()));
    position = 0;
}

/// Calls `step(start, count)` for the runs of a block that do not cross the end of the ring.
template <class Step>
void LatencyDelay::forEachRun(int frames, Step step) {
    // With length 5, position 3 and 8 frames, the runs are 2, 5 and 1 long and the position ends
    // at 1. At length 0 there is no run, and no modulo by zero.
    for (int start = 0; start < frames && length > 0;) {
        const int count = std::min(frames - start, length - position);
        step(start, count);
        start += count;
        position = (position + count) % length;
    }
}

void LatencyDelay::process(const float* inLeft, const float* inRight, float* outLeft, float* outRight, int frames) {
    if (inLeft != outLeft)
        std::copy_n(inLeft, frames, outLeft);
    if (inRight != outRight)
        std::copy_n(inRight, frames, outRight);
    forEachRun(frames, [&](int start, int count) {
        swapSamples(outLeft + start, &left[position], count);
        swapSamples(outRight + start, &right[position], count);
    });
}

void LatencyDelay::write(const float* inLeft, const float* inRight, int frames) {
    forEachRun(frames, [&](int start, int count) {
        std::copy_n(inLeft + start, count, &left[position]);
        std::copy_n(inRight + start, count, &right[position]);
    });
}

void LatencyDelay::clearRunaways() {
    // Covers the whole capacity, since a later `setLength` can bring slots past the present length
    // into use.
    std::ranges::for_each(left, clearIfRunaway);
    std::ranges::for_each(right, clearIfRunaway);
}
