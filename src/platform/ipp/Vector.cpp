#include "platform/ipp/Vector.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <xmmintrin.h>

namespace {

constexpr int kLanes = 4;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The range of each lane. The instructions answer with their second operand when the first is NaN.
struct LaneRanges {
    __m128 min = _mm_set1_ps(kInfinity);
    __m128 max = _mm_set1_ps(-kInfinity);

    void include(__m128 low, __m128 high) {
        min = _mm_min_ps(low, min);
        max = _mm_max_ps(high, max);
    }
    void include(__m128 values) { include(values, values); }
};

}  // namespace

void ippsZero_32f(float* dst, int n) {
    if (n > 0)
        std::memset(dst, 0, sizeof(float) * n);
}

void ippsSet_32f(float value, float* dst, int n) {
    std::fill_n(dst, n, value);
}

void ippsMove_32f(const float* src, float* dst, int n) {
    if (n <= 0 || src == dst)
        return;
    if (dst > src && dst < src + n)
        return static_cast<void>(std::memmove(dst, src, sizeof(float) * n));
    // Forwards, which is also right for a destination below an overlapping source. Inline, as the library call costs
    // more than the copy of a short block.
    int i = 0;
    for (; i + 4 * kLanes <= n; i += 4 * kLanes) {
        const __m128 a = _mm_loadu_ps(src + i), b = _mm_loadu_ps(src + i + kLanes);
        const __m128 c = _mm_loadu_ps(src + i + 2 * kLanes), d = _mm_loadu_ps(src + i + 3 * kLanes);
        _mm_storeu_ps(dst + i, a);
        _mm_storeu_ps(dst + i + kLanes, b);
        _mm_storeu_ps(dst + i + 2 * kLanes, c);
        _mm_storeu_ps(dst + i + 3 * kLanes, d);
    }
    for (; i + kLanes <= n; i += kLanes)
        _mm_storeu_ps(dst + i, _mm_loadu_ps(src + i));
    for (; i < n; ++i)
        dst[i] = src[i];
}

void ippsAdd_32f_I(const float* src, float* srcDst, int n) {
    int i = 0;
    for (; i <= n - kLanes; i += kLanes)
        _mm_storeu_ps(srcDst + i, _mm_loadu_ps(srcDst + i) + _mm_loadu_ps(src + i));
    for (; i < n; ++i)
        srcDst[i] += src[i];
}

void ippsMulC_32f(const float* src, float factor, float* dst, int n) {
    int i = 0;
    for (; i <= n - kLanes; i += kLanes)
        _mm_storeu_ps(dst + i, _mm_loadu_ps(src + i) * factor);
    for (; i < n; ++i)
        dst[i] = src[i] * factor;
}

void ippsMulC_32f_I(float factor, float* srcDst, int n) {
    if (factor != 1.0f)
        ippsMulC_32f(srcDst, factor, srcDst, n);
}

FloatRange ippsMinMax_32f(const float* src, int n) {
    // Four chains, so that none waits for its last result. Which of 0 and -0 comes out where both are the extreme
    // depends on the order; every caller takes them as the same.
    LaneRanges even, odd, third, fourth;
    int i = 0;
    for (; i <= n - 4 * kLanes; i += 4 * kLanes) {
        even.include(_mm_loadu_ps(src + i));
        odd.include(_mm_loadu_ps(src + i + kLanes));
        third.include(_mm_loadu_ps(src + i + 2 * kLanes));
        fourth.include(_mm_loadu_ps(src + i + 3 * kLanes));
    }
    for (; i <= n - kLanes; i += kLanes)
        even.include(_mm_loadu_ps(src + i));
    for (; i < n; ++i)
        odd.include(_mm_set1_ps(src[i]));
    third.include(fourth.min, fourth.max);
    even.include(odd.min, odd.max);
    even.include(third.min, third.max);
    return {std::min({even.min[0], even.min[1], even.min[2], even.min[3]}),
            std::max({even.max[0], even.max[1], even.max[2], even.max[3]})};
}
