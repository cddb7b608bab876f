/*
 * Converts between linear gain and decibels, and from hertz to radians per sample.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace FilterDesign {

// A magnitude of 1 gives 0 dB, and 0 gives minus infinity.
inline double decibelsOf(double magnitude) {
    return 8.685889638065037 * std::log(magnitude);
}

inline double gainOf(double decibels) {
    return std::exp(decibels * 0.11512925464970228);
}

/// In radians per sample.
constexpr double angularFrequency(double hertz, double sampleRate) {
    return hertz * (2.0 * std::numbers::pi / sampleRate);
}

}  // namespace FilterDesign
