#pragma once

#include "filterdesign/CComplex.h"
#include "filterdesign/Section.h"

/// What a chain of sections does to a sine. `w` is in radians per sample, and every output has one entry for each
/// frequency. Nothing here allocates.
namespace FilterDesign {

enum class ResponseMode { Write, Multiply, Add };
enum class Scale { Linear, Decibels };

/// To accumulate is to put filters in series: it adds decibels and multiplies anything else.
enum class Combine { Replace, Accumulate };

inline constexpr double kFloorDecibels = -200.0;

/// H(z) at any point.
CComplex cascadeResponseAt(Sections sections, CComplex z);
CComplex cascadeResponseAtAngle(Sections sections, double w);

void cascadeComplexResponse(Sections sections, std::span<const double> w, std::span<CComplex> out, ResponseMode mode);
void cascadeComplexResponseMultiply(Sections sections, std::span<const double> w, std::span<CComplex> out);
void cascadeComplexResponseAdd(Sections sections, std::span<const double> w, std::span<CComplex> out);

/// Decibels are raised to the floor after accumulating.
void cascadeMagnitude(Sections sections, std::span<const double> w, std::span<double> out, Scale scale,
                      Combine combine);
void cascadeMagnitudeHz(Sections sections, std::span<const double> frequenciesHz, double sampleRate,
                        std::span<double> out, Scale scale, Combine combine);

/// In closed form, with the same floor.
void sectionMagnitude(const Section& section, std::span<const double> w, std::span<double> out, Scale scale);

/// `value` after taking in a linear magnitude, without a floor.
double combineMagnitude(double value, double magnitude, Scale scale, Combine combine);

void complexMagnitudes(std::span<const CComplex> in, std::span<double> out);
/// In radians.
void complexPhases(std::span<const CComplex> in, std::span<double> out);
/// `floor` is a linear magnitude.
void toDecibels(std::span<double> values, double floor);
void setAboveNyquist(std::span<const double> frequenciesHz, std::span<double> values, double sampleRate, double value);

}  // namespace FilterDesign
