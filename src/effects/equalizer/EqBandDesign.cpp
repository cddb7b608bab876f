/*
 * Turns a band's type, frequency, width and gain into biquad coefficients, with the width read in
 * octaves for a peak and as a quality for the other types.
 */
#include "effects/equalizer/EqBandDesign.h"

#include <numbers>

namespace {

StereoBiquad::Type filterOf(EqBandType type) {
    switch (type) {
    case EqBandType::LowShelf:
        return StereoBiquad::Type::LowShelf;
    case EqBandType::HighShelf:
        return StereoBiquad::Type::HighShelf;
    case EqBandType::LowPass:
        return StereoBiquad::Type::LowPass;
    case EqBandType::HighPass:
        return StereoBiquad::Type::HighPass;
    default:
        return StereoBiquad::Type::Peak;
    }
}

}  // namespace

BiquadCoefficients designEqBand(EqBandType type, double hertz, float width, float gainDb, double sampleRate) {
    // Radians per sample: 12000 Hz at a rate of 48000 gives pi / 2.
    const double w = 2 * std::numbers::pi * hertz / sampleRate;
    return designBiquad(filterOf(type), w, width, gainDb, /*inOctaves=*/type == EqBandType::Peak);
}
