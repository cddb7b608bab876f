/*
 * Designs second-order filters. designBiquad works out the sine, alpha and the gain root, cookbook
 * picks six raw coefficients for the type, and dividing by a0 leaves the five that the recursion
 * needs.
 */
#include "dsp/BiquadDesign.h"

#include <cmath>
#include <numbers>

namespace {

struct Section {
    double b0, b1, b2, a0, a1, a2;
};

/// `c` and `s` are the cosine and sine of the angular frequency, `A` is the square root of the linear gain.
Section cookbook(StereoBiquad::Type type, double c, double s, double alpha, double A, double q) {
    // These types differ in their zeros only; the peak and the shelves move their poles with the
    // gain as well.
    const auto withPlainPoles = [=](double b0, double b1, double b2) {
        return Section{b0, b1, b2, 1 + alpha, -2 * c, 1 - alpha};
    };
    // A high shelf is a low shelf mirrored at a quarter of the sample rate.
    const auto shelf = [=](double side) {
        // Built from q itself and not from alpha, which is why a bandwidth in octaves does not
        // apply to the shelves.
        const double slope = std::sqrt(A) * s / q;
        const double zeros = (A + 1) - (A - 1) * c * side;
        const double poles = (A + 1) + (A - 1) * c * side;
        return Section{A * (zeros + slope), 2 * A * ((A - 1) * side - (A + 1) * c), A * (zeros - slope),
                       poles + slope,       -2 * ((A - 1) * side + (A + 1) * c),    poles - slope};
    };

    using enum StereoBiquad::Type;
    switch (type) {
    case LowPass:
        return withPlainPoles((1 - c) / 2, 1 - c, (1 - c) / 2);
    case HighPass:
        return withPlainPoles((1 + c) / 2, -(1 + c), (1 + c) / 2);
    case BandPassSkirt:
        return withPlainPoles(s / 2, 0, -s / 2);
    case BandPass:
        return withPlainPoles(alpha, 0, -alpha);
    case Notch:
        return withPlainPoles(1, -2 * c, 1);
    case AllPass:
        return withPlainPoles(1 - alpha, -2 * c, 1 + alpha);
    case Peak:
        // With a gain of 0 dB, A is 1 and both halves are equal, so the signal passes unchanged.
        return {1 + alpha * A, -2 * c, 1 - alpha * A, 1 + alpha / A, -2 * c, 1 - alpha / A};
    case LowShelf:
        return shelf(1);
    case HighShelf:
        return shelf(-1);
    }
    return {};
}

}  // namespace

BiquadCoefficients designBiquad(StereoBiquad::Type type, double w, double q, double gainDb, bool inOctaves) {
    const double s = std::sin(w);
    const double alpha = inOctaves ? s * std::sinh(std::numbers::ln2 / 2 * q * w / s) : s / (2.0 * q);
    // Divided by 40, not 20, to get the root: 12 dB gives A of about 2, and a linear gain of about
    // 4.
    const auto [b0, b1, b2, a0, a1, a2] = cookbook(type, std::cos(w), s, alpha, std::pow(10.0, gainDb / 40.0), q);
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}
