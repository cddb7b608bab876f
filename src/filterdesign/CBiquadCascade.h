#pragma once

#include "filterdesign/Response.h"

#include <vector>

namespace FilterDesign {

/// A chain of sections that runs one channel. Only the constructor allocates; new coefficients leave the states alone.
///
/// The double coefficients are the master copy. The single-precision ones follow at `copyCoefficients`, `makeAllpass`
/// and `setPassThrough`.
class CBiquadCascade {
public:
    static constexpr int kDefaultCapacity = 12;

    /// All sections are active and pass their input through. A capacity below 1 means the default.
    explicit CBiquadCascade(int capacity);

    /// Activates as many sections as that order needs, unless there are not that many.
    void setOrder(int order);

    /// The active ones.
    std::span<Section> sections() { return {coefficients.data(), activeCount}; }
    Sections sections() const { return {coefficients.data(), activeCount}; }
    std::span<SectionState<double>> states() { return {doubleStates.data(), activeCount}; }

    /// Takes the source's active count too, if that fits. The source may be the cascade itself.
    void copyCoefficients(const CBiquadCascade& source);
    /// Mirrors each denominator into its numerator.
    void makeAllpass();
    void setPassThrough();
    void reset();

    void complexResponse(std::span<const double> w, std::span<CComplex> out, ResponseMode mode) const {
        cascadeComplexResponse(sections(), w, out, mode);
    }
    void magnitudeResponse(std::span<const double> frequenciesHz, double sampleRate, std::span<double> out, Scale scale,
                           Combine combine) const {
        cascadeMagnitudeHz(sections(), frequenciesHz, sampleRate, out, scale, combine);
    }

    /// The forms share their states: keep to one between two resets.
    double processDirectForm1(double x) { return runDirectForm1(coefficients, doubleStates, x); }
    double processDirectForm2(double x);
    /// With coefficients that glide to the designed ones, or jump there on the first sample after a reset.
    double processSmoothedDirectForm2(double x);

protected:
    template <class Real>
    Real runDirectForm1(const std::vector<BasicSection<Real>>& chain, std::vector<SectionState<Real>>& memory,
                        Real x) const {
        for (size_t k = 0; k < activeCount; ++k)
            x = memory[k].runDirectForm1(chain[k], x);
        return x;
    }

    size_t activeCount;
    std::vector<Section> coefficients;
    std::vector<BasicSection<float>> floatCoefficients;
    std::vector<SectionState<double>> doubleStates;
    std::vector<SectionState<float>> floatStates;

private:
    void refreshFloatCoefficients();
    void restartSmoothing();

    std::vector<Section> smoothedCoefficients;
    bool jump = true;
};

}  // namespace FilterDesign
