#pragma once

/// A radix-2 transform of real samples that needs no set-up.
class CRealFFT {
public:
    /// [any but audio] Replaces n samples, a power of two from 4 on, by their spectrum divided by n:
    /// Re X[0], Re X[n/2], Re X[1], Im X[1], ..., Re X[n/2-1], Im X[n/2-1].
    static void forward(float* x, int n);
};
