#include "dsp/StereoBiquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kLowestHz = 5.0f;
constexpr float kHighestHz = 22000.0f;

/// From half the sample rate upwards the formulas give an unstable filter.
constexpr double kHighestShareOfRate = 0.499;

struct Section {
    double b0, b1, b2, a0, a1, a2;
};

/// `c` and `s` are the cosine and sine of the angular frequency, `A` is the square root of the linear gain.
Section cookbook(StereoBiquad::Type type, double c, double s, double alpha, double A, double q) {
    const auto withPlainPoles = [=](double b0, double b1, double b2) {
        return Section{b0, b1, b2, 1 + alpha, -2 * c, 1 - alpha};
    };
    // A high shelf is a low shelf mirrored at a quarter of the sample rate.
    const auto shelf = [=](double side) {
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
        return {1 + alpha * A, -2 * c, 1 - alpha * A, 1 + alpha / A, -2 * c, 1 - alpha / A};
    case LowShelf:
        return shelf(1);
    case HighShelf:
        return shelf(-1);
    }
    return {};
}

}  // namespace

void StereoBiquad::design(Type type, float hertz, float newQ, float decibels, bool inOctaves) {
    filterType = type;
    frequency = hertz;
    q = newQ;
    gainDb = decibels;
    bandwidthMode = inOctaves;
    updateCoefficients();
}

void StereoBiquad::setSampleRate(int rate) {
    sampleRate = static_cast<float>(rate);
    updateCoefficients();
}

void StereoBiquad::setType(Type type) {
    design(type, frequency, q, gainDb, bandwidthMode);
}

void StereoBiquad::setQ(float newQ) {
    design(filterType, frequency, newQ, gainDb, bandwidthMode);
}

void StereoBiquad::setGain(float decibels) {
    design(filterType, frequency, q, decibels, bandwidthMode);
}

void StereoBiquad::setBandwidthMode(bool on) {
    design(filterType, frequency, q, gainDb, on);
}

void StereoBiquad::updateCoefficients() {
    const double hertz =
        std::min<double>(std::clamp(frequency, kLowestHz, kHighestHz), kHighestShareOfRate * sampleRate);
    const double w = 2 * std::numbers::pi * hertz / sampleRate;
    const double s = std::sin(w);
    const double alpha = bandwidthMode ? s * std::sinh(std::numbers::ln2 / 2 * q * w / s) : s / (2.0 * q);
    const Section section = cookbook(filterType, std::cos(w), s, alpha, std::pow(10.0, gainDb / 40.0), q);

    // Settings that describe no filter (a Q of 0 before the first design, say) must not poison the states.
    if (!std::isfinite((section.b0 + section.b1 + section.b2 + section.a1 + section.a2) / section.a0))
        return;
    b0 = static_cast<float>(section.b0 / section.a0);
    b1 = static_cast<float>(section.b1 / section.a0);
    b2 = static_cast<float>(section.b2 / section.a0);
    a1 = static_cast<float>(section.a1 / section.a0);
    a2 = static_cast<float>(section.a2 / section.a0);
}
