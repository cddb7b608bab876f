#pragma once

#include <xmmintrin.h>

/// Left and right in one register, as elements 0 and 1; the other two just ride along.
///
/// It computes like a float, with the same results, and `condition ? a : b` chooses for each channel without a jump:
/// a jump on the sign or size of a sample is mispredicted every other time.
using StereoFrame = float __attribute__((vector_size(16)));

inline StereoFrame bothChannels(float value) {
    return _mm_set1_ps(value);
}

/// NaN gives `low`.
inline StereoFrame clampFrame(StereoFrame frame, float low, float high) {
    return _mm_min_ps(_mm_max_ps(frame, bothChannels(low)), bothChannels(high));
}

inline StereoFrame absFrame(StereoFrame frame) {
    return _mm_andnot_ps(bothChannels(-0.0f), frame);
}
