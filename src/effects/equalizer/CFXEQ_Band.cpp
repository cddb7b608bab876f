/*
 * Keeps one band's settings and redesigns its biquad whenever a setting or the sample rate
 * changes. The design is done in double precision, then rounded to float and copied to both
 * channels.
 */
#include "effects/equalizer/CFXEQ_Band.h"

#include "framework/ParameterProperty.h"

#include <algorithm>

namespace {

constexpr double kLowestHz = 5.0;
constexpr double kNyquistMarginHz = 50.0;
constexpr double kRetryFactor = 1.25;

/// Whether rounding to float pushes a pole near 0 Hz onto or over the unit circle, which happens to the lowest
/// frequencies at rates of several hundred kHz.
bool runsAwayAsFloats(const BiquadCoefficients& design) {
    // The casts apply the rounding that is being tested; the sum itself must stay in double, or it
    // would add an error of its own.
    const double a1 = static_cast<float>(design.a1);
    const double a2 = static_cast<float>(design.a2);
    return a2 > 0.0 && 1.0 + a1 + a2 <= 0.0;
}

}  // namespace

void CFXEQ_Band::setParameter(Eq::BandParameter which, float value) {
    switch (which) {
    case Eq::kFrequency:
        frequency = value;
        break;
    case Eq::kGain:
        gainDb = value;
        break;
    case Eq::kQ:
        q = value;
        break;
    case Eq::kType:
        type = static_cast<EqBandType>(toWholeNumber(value));
        break;
    case Eq::kEnable:
        enabled = value >= 0.5f;
        reset();
        break;
    }
    designCoefficients();
}

void CFXEQ_Band::setSampleRate(float rate) {
    sampleRate = rate;
    designCoefficients();
}

void CFXEQ_Band::designCoefficients() {
    // The lower limit is applied last and so wins if the two cross. At 44100 Hz the upper one is
    // 22000 Hz.
    double hertz = std::max(kLowestHz, std::min<double>(frequency, sampleRate / 2.0 - kNyquistMarginHz));
    BiquadCoefficients design{};
    // Each failed try raises the frequency by a quarter, as in 5, 6.25, 7.81 Hz, until the rounded
    // design holds or the sample rate is reached.
    do {
        design = designEqBand(type, hertz, mapEqQ(q), gainDb, sampleRate);
        hertz *= kRetryFactor;
    } while (runsAwayAsFloats(design) && hertz < sampleRate);

    b0 = bothChannels(static_cast<float>(design.b0));
    b1 = bothChannels(static_cast<float>(design.b1));
    b2 = bothChannels(static_cast<float>(design.b2));
    a1 = bothChannels(static_cast<float>(design.a1));
    a2 = bothChannels(static_cast<float>(design.a2));
}
