#pragma once

// Operations on vectors of n floats. None allocates, none needs aligned data, and all do nothing for n < 1.
// The suffix _I marks the forms that work in place.

void ippsZero_32f(float* dst, int n);
void ippsSet_32f(float value, float* dst, int n);

/// Copies; source and destination may overlap.
void ippsMove_32f(const float* src, float* dst, int n);
inline void ippsCopy_32f(const float* src, float* dst, int n) {
    ippsMove_32f(src, dst, n);
}

/// srcDst[i] += src[i]
void ippsAdd_32f_I(const float* src, float* srcDst, int n);

/// dst[i] = src[i] * factor
void ippsMulC_32f(const float* src, float factor, float* dst, int n);

/// srcDst[i] *= factor; a factor of exactly 1 leaves the data untouched.
void ippsMulC_32f_I(float factor, float* srcDst, int n);

struct FloatRange {
    float min;
    float max;
};

/// The smallest and the largest value. NaNs are passed over; without any number the range is +inf .. -inf.
FloatRange ippsMinMax_32f(const float* src, int n);
