#pragma once

#include "dsp/FloatVector.h"

/// Estimates the correlation of two streams, window by window.
class CorrelationWindow {
public:
    /// The length is at least 2.
    explicit CorrelationWindow(int windowLength);

    /// Takes n samples of each stream. Returns the mean correlation (-1 .. 1) of the windows that they complete, or the
    /// previous result if they complete none. Does not allocate.
    float analyse(const float* inputA, const float* inputB, int n);

private:
    double correlateWindows() const;

    FloatVector windowA;
    FloatVector windowB;
    std::size_t fill = 0;
    float correlation = 0.0f;
};
