#include "framework/Runaway.h"

#include <algorithm>
#include <xmmintrin.h>

namespace {

constexpr int kLanes = 4;

/// Lanes that hold a runaway value, NaN included, come out all ones.
__m128 runawayLanes(__m128 values) {
    const __m128 magnitudes = _mm_andnot_ps(_mm_set1_ps(-0.0f), values);
    return _mm_cmpnlt_ps(magnitudes, _mm_set1_ps(1e4f));
}

/// Reads each sample once, and stores it when there is somewhere to store it.
bool findRunaway(const float* source, float* destination, int n) {
    __m128 found = _mm_setzero_ps();
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) {
        const __m128 values = _mm_loadu_ps(source + i);
        if (destination)
            _mm_storeu_ps(destination + i, values);
        found = _mm_or_ps(found, runawayLanes(values));
    }
    bool any = _mm_movemask_ps(found) != 0;
    for (; i < n; ++i) {
        if (destination)
            destination[i] = source[i];
        any = any || isRunaway(source[i]);
    }
    return any;
}

}  // namespace

bool hasRunaway(const float* samples, int n) {
    return findRunaway(samples, nullptr, n);
}

bool copyFindingRunaway(const float* source, float* destination, int n) {
    return findRunaway(source, destination, n);
}

void silenceRunaways(float* samples, int n) {
    std::for_each(samples, samples + std::max(n, 0), clearIfRunaway);
}
