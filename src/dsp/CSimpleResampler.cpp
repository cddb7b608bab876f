/*
 * Fits a whole array to another length by linear interpolation; an empty source gives zeros.
 */
#include "dsp/CSimpleResampler.h"

void resampleLinear(const float* src, int srcCount, float* dst, int dstCount) {
    if (dstCount < 1)
        return;
    const double step = srcCount > 0 ? static_cast<double>(srcCount) / dstCount : 0.0;
    double position = 0.0;
    for (int i = 0; i < dstCount; ++i, position += step) {
        const int k = static_cast<int>(position);
        const auto t = static_cast<float>(position - k);
        const float a = k < srcCount ? src[k] : 0.0f;
        // The last sample is held: a, b onto four gives a, their mean, b, b.
        const float b = k + 1 < srcCount ? src[k + 1] : a;
        dst[i] = (1.0f - t) * a + t * b;
    }
}
