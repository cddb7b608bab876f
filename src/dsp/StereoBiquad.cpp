/*
 * Stores a filter's settings and derives its coefficients from them. The setters for type, Q, gain
 * and bandwidth mode go through `design` with the other settings unchanged; the sample rate has
 * its own path to the same calculation. The channel states are not touched, so a redesign in
 * mid-signal carries on from the past samples.
 */
#include "dsp/StereoBiquad.h"

#include "dsp/BiquadDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kLowestHz = 5.0f;
constexpr float kHighestHz = 22000.0f;

/// From half the sample rate upwards the formulas give an unstable filter.
constexpr double kHighestShareOfRate = 0.499;

}  // namespace

void StereoBiquad::design(Type type, float hertz, float newQ, float decibels, bool inOctaves) {
    // The settings are kept even if `updateCoefficients` rejects the result, so the next setter
    // builds on them while the old coefficients go on filtering.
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
    // The lower of the two limits wins: at 44100 Hz it is 22000 Hz, at 32000 Hz it is 0.499 *
    // 32000 = 15968 Hz.
    const double hertz =
        std::min<double>(std::clamp(frequency, kLowestHz, kHighestHz), kHighestShareOfRate * sampleRate);
    const double w = 2 * std::numbers::pi * hertz / sampleRate;
    const BiquadCoefficients section = designBiquad(filterType, w, q, gainDb, bandwidthMode);

    // Settings that describe no filter (a Q of 0 before the first design, say) must not poison the states.
    if (!std::isfinite(section.b0 + section.b1 + section.b2 + section.a1 + section.a2))
        return;
    b0 = static_cast<float>(section.b0);
    b1 = static_cast<float>(section.b1);
    b2 = static_cast<float>(section.b2);
    a1 = static_cast<float>(section.a1);
    a2 = static_cast<float>(section.a2);
}
