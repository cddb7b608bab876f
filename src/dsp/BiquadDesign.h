#pragma once

#include "dsp/StereoBiquad.h"

/// Divided by a0; the recursion subtracts the feedback terms.
struct BiquadCoefficients {
    double b0, b1, b2, a1, a2;
};

/// The formulas of the bilinear-transform cookbook. `w` is in radians a sample, between 0 and pi. With `inOctaves`, `q`
/// is a bandwidth, except for the shelves. The gain counts for the peak and the shelves only.
BiquadCoefficients designBiquad(StereoBiquad::Type type, double w, double q, double gainDb, bool inOctaves);
