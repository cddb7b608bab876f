#include "framework/Runaway.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <emmintrin.h>
#include <initializer_list>

namespace {

constexpr int kLanes = 4;
constexpr int kUnrolled = 4 * kLanes;

bool counts(float value, float limit) {
    return !(std::abs(value) < limit);
}

/// The 8 bits of a float's exponent, 255 for infinity and NaN.
unsigned exponentOf(float value) {
    return (std::bit_cast<uint32_t>(value) >> 23) & 0xFF;
}

/// The largest exponent of n samples, which a sample must have reached to reach a limit: two instructions for four
/// samples, none of them arithmetic, so that denormals and NaNs cost nothing more. Shifted left by one, the exponent
/// fills the top byte of its lane, and the bytes are kept at their maximum.
template <bool kCopies>
unsigned largestExponent(const float* source, float* destination, int n) {
    __m128i even = _mm_setzero_si128(), odd = _mm_setzero_si128();
    const auto include = [](__m128i& largest, __m128 values) {
        largest = _mm_max_epu8(largest, _mm_slli_epi32(_mm_castps_si128(values), 1));
    };
    int i = 0;
    for (; i + kUnrolled <= n; i += kUnrolled) {
        const __m128 a = _mm_loadu_ps(source + i), b = _mm_loadu_ps(source + i + kLanes);
        const __m128 c = _mm_loadu_ps(source + i + 2 * kLanes), d = _mm_loadu_ps(source + i + 3 * kLanes);
        if constexpr (kCopies) {
            _mm_storeu_ps(destination + i, a);
            _mm_storeu_ps(destination + i + kLanes, b);
            _mm_storeu_ps(destination + i + 2 * kLanes, c);
            _mm_storeu_ps(destination + i + 3 * kLanes, d);
        }
        include(even, a);
        include(odd, b);
        include(even, c);
        include(odd, d);
    }
    alignas(16) std::array<uint8_t, 16> bytes;
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes.data()), _mm_max_epu8(even, odd));
    unsigned largest = std::max({bytes[3], bytes[7], bytes[11], bytes[15]});
    for (; i < n; ++i) {
        if constexpr (kCopies)
            destination[i] = source[i];
        largest = std::max(largest, exponentOf(source[i]));
    }
    return largest;
}

/// The exact search, three instructions for four samples.
bool anyCounts(const float* samples, int n, float limit) {
    const __m128 signBits = _mm_set1_ps(-0.0f), limits = _mm_set1_ps(limit);
    __m128 found = _mm_setzero_ps();
    int i = 0;
    for (; i + kLanes <= n; i += kLanes)
        found = _mm_or_ps(found, _mm_cmpnlt_ps(_mm_andnot_ps(signBits, _mm_loadu_ps(samples + i)), limits));
    bool any = _mm_movemask_ps(found) != 0;
    for (; i < n; ++i)
        any = any || counts(samples[i], limit);
    return any;
}

/// Only a block whose largest exponent reaches the limit's needs the exact search: one with infinity or NaN, or with a
/// sample within a factor of 2 below the limit.
bool anyCounts(const StereoBuffer& audio, int n, float limit, unsigned largest) {
    return largest >= exponentOf(limit) && (anyCounts(audio.left, n, limit) || anyCounts(audio.right, n, limit));
}

}  // namespace

bool hasRunaway(const StereoBuffer& audio, int n, float limit) {
    const unsigned largest =
        std::max(largestExponent<false>(audio.left, nullptr, n), largestExponent<false>(audio.right, nullptr, n));
    return anyCounts(audio, n, limit, largest);
}

bool copyFindingRunaway(const StereoBuffer& source, StereoBuffer& destination, int n, float limit) {
    const unsigned largest = std::max(largestExponent<true>(source.left, destination.left, n),
                                      largestExponent<true>(source.right, destination.right, n));
    return anyCounts(destination, n, limit, largest);
}

void silenceRunaways(StereoBuffer& audio, int n, float limit) {
    for (float* channel : {audio.left, audio.right})
        for (int i = 0; i < n; ++i)
            if (counts(channel[i], limit))
                channel[i] = 0.0f;
}
