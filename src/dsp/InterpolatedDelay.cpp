#include "dsp/InterpolatedDelay.h"

#include <bit>
#include <xmmintrin.h>

namespace {

constexpr int kLanes = 4;

/// As `interpolatedDelayStep`, bit for bit, for as many of the n samples as share one fraction: until the ring wraps,
/// or the read position passes a power of two and is rounded differently. Answers how many that were, possibly none.
int delayEvenStretch(const float* in, float* out, float delay, float* storage, int length, int& writeIndex, int n) {
    const float position = static_cast<float>(writeIndex) - delay;
    if (!(delay >= 1.0f && position >= 1.0f))
        return 0;
    const int k = static_cast<int>(position);
    const int powerOfTwo = 2 * static_cast<int>(std::bit_floor(static_cast<unsigned>(k)));
    const int count = std::min({n, length - writeIndex, powerOfTwo - k}) / kLanes * kLanes;

    float* const written = storage + writeIndex;
    for (int i = 0; i < count; i += kLanes)
        _mm_storeu_ps(written + i, _mm_loadu_ps(in + i));
    const float fraction = position - static_cast<float>(k);
    for (int i = 0; i < count; i += kLanes) {
        const __m128 older = _mm_loadu_ps(storage + k - 1 + i);
        _mm_storeu_ps(out + i, older + fraction * (_mm_loadu_ps(storage + k + i) - older));
    }
    writeIndex += count;
    return count;
}

}  // namespace

void interpolatedDelayProcess(const float* in, float* out, float delay, float* storage, int length, int* writeIndex,
                              int n) {
    if (!storage || length < 1)
        return;
    for (int i = 0; i < n;) {
        if (n - i >= kLanes)
            i += delayEvenStretch(in + i, out + i, delay, storage, length, *writeIndex, n - i);
        for (const int end = std::min(n, i + kLanes); i < end; ++i)
            out[i] = interpolatedDelayStep(in[i], delay, storage, length, *writeIndex);
    }
}
