#pragma once

#include "framework/ParameterDefinition.h"

namespace Eq {

inline constexpr int kBandCount = 4;

/// The parameters of one band, in the order of the table.
enum BandParameter : int { kFrequency, kGain, kQ, kType, kEnable };
inline constexpr int kParametersPerBand = 5;

/// The index and numeric id of a parameter. Bands count from 0.
constexpr int parameterOf(int band, BandParameter which) {
    return band * kParametersPerBand + which;
}

}  // namespace Eq

extern const ParameterDefinition kEqParameterDefinitions[Eq::kBandCount * Eq::kParametersPerBand];
