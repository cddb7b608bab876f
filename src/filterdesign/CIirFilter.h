#pragma once

#include "filterdesign/CrossoverCascades.h"

namespace FilterDesign {

/// The coefficients of a crossover whose lower band is a squared Butterworth low-pass, 6 dB down at the frequency.
///
/// Every setter redesigns before it returns, without allocating, and ignores what is out of range.
class CIirFilter : public CrossoverCascades {
public:
    /// Starts at 44100 Hz, 1000 Hz and, if it may, order 2.
    explicit CIirFilter(int largestOrder);

    void setSampleRate(double rate);
    void setFrequency(double hertz);
    /// Each order makes 12 dB per octave.
    void setSlope(int decibelsPerOctave);

    /// The magnitude of the upper band. Its decibels have no floor.
    void addComplementaryResponse(std::span<const double> frequenciesHz, std::span<double> values, Scale scale,
                                  Combine combine) const;
    void addComplexResponse(std::span<const double> frequenciesHz, std::span<CComplex> values, Combine combine) const;
    void addComplementaryComplexResponse(std::span<const double> frequenciesHz, std::span<CComplex> values,
                                         Combine combine) const;

private:
    CComplex responseOf(const CBiquadCascade& cascade, double hertz) const;
    CComplex lowerBandAt(double hertz) const { return responseOf(first, hertz) * responseOf(second, hertz); }
    CComplex upperBandAt(double hertz) const { return responseOf(allpass, hertz) - lowerBandAt(hertz); }
};

}  // namespace FilterDesign
