#pragma once

#include "dsp/BiquadDesign.h"

#include <cstdint>

/// The values of a band's Type parameter.
enum class EqBandType : std::int32_t { Peak, LowShelf, HighShelf, LowPass, HighPass };

/// From the Q parameter, 0..1, to the width of a peak in octaves or the quality of the other types.
constexpr float mapEqQ(float q) {
    return static_cast<float>(4.0 * q + 0.1);
}

/// The filter of one band, for the sound and for its picture alike. `width` comes from `mapEqQ`.
BiquadCoefficients designEqBand(EqBandType type, double hertz, float width, float gainDb, double sampleRate);
