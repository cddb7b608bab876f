#include "dsp/InterpolatedDelay.h"

void interpolatedDelayProcess(const float* in, float* out, float delay, float* storage, int length, int* writeIndex,
                              int n) {
    if (!storage || length < 1)
        return;
    for (int i = 0; i < n; ++i)
        out[i] = interpolatedDelayStep(in[i], delay, storage, length, *writeIndex);
}
