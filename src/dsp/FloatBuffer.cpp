/*
 * Allocates, mixes and measures raw sample buffers, largely through IPP calls. Buffers come from
 * the IPP allocator and must go back to it through the matching free. The measuring functions
 * differ in their answer for an empty buffer: some give 0, others a sentinel.
 */
#include "dsp/FloatBuffer.h"

#include "dsp/Smoothing.h"
#include "platform/ipp/Vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// What the searches answer when there is nothing to search. The limiter takes such a peak for sound.
constexpr float kEmptyMaximum = -99.0f;
constexpr float kEmptyMinimum = 9999.0f;

bool quieter(float a, float b) {
    return std::fabs(a) < std::fabs(b);
}

}  // namespace

float* allocFloatBuffer(std::int64_t n) {
    float* buffer = ippsMalloc_32f(n);
    if (buffer)
        std::fill_n(buffer, n, 0.0f);
    return buffer;
}

void freeFloatBuffer(float* buffer) {
    ippsFree(buffer);
}

void reallocFloatBuffer(float** slot, int n) {
    // The new buffer is allocated before the old one is freed, so both exist briefly. If the
    // allocation fails, the slot ends up null and the old content is gone.
    freeFloatBuffer(std::exchange(*slot, allocFloatBuffer(n)));
}

void clearFloatBuffer(float* samples, int n) {
    ippsZero_32f(samples, n);
}

void addFloatBuffer(float* dst, const float* src, int n) {
    ippsAdd_32f_I(src, dst, n);
}

float crossfadeFloatBuffer(float* a, const float* b, float* factor, float target, int n) {
    constexpr double kDenormalGuard = 1e-19;
    float share = *factor;
    for (int i = 0; i < n; ++i) {
        // The factor is stepped before it is used, so the first sample already gets the new value.
        share = rampStep(share, target, kDenormalGuard);
        a[i] += (b[i] - a[i]) * share;
    }
    return *factor = share;
}

float maxOfFloatBuffer(const float* samples, int n) {
    return n < 1 ? kEmptyMaximum : ippsMinMax_32f(samples, n).max;
}

float minOfFloatBuffer(const float* samples, int n) {
    return std::min(kEmptyMinimum, ippsMinMax_32f(samples, n).min);
}

float peakOfFloatBuffer(const float* samples, int n) {
    return n < 1 ? kEmptyMinimum : peakMagnitudeOfFloatBuffer(samples, n);
}

float peakIndexOfFloatBuffer(const float* samples, int n, std::uint32_t* index) {
    if (n < 1)
        return 0.0f;
    // Of equal magnitudes the first wins: {-0.5, 0.5} gives index 0.
    const float* peak = std::max_element(samples, samples + n, quieter);
    *index = static_cast<std::uint32_t>(peak - samples);
    return std::fabs(*peak);
}

float peakMagnitudeOfFloatBuffer(const float* samples, int n) {
    const FloatRange range = ippsMinMax_32f(samples, n);
    // Samples from -0.8 to 0.3 give max(0, 0.8, 0.3) = 0.8.
    return std::max({0.0f, -range.min, range.max});
}

float magnitudeRangeOfFloatBuffer(const float* samples, int n, float* smallest, float* largest) {
    *smallest = n < 1 ? 0.0f : std::fabs(*std::min_element(samples, samples + n, quieter));
    return *largest = peakMagnitudeOfFloatBuffer(samples, n);
}
