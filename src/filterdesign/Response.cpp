/*
 * Evaluates a chain of sections on the unit circle and stores the result as complex values, linear
 * magnitudes or decibels. The cascade functions go through one complex evaluation at a single
 * point and differ in how they merge it with what the output already holds. Single sections take a
 * shorter route that needs no complex arithmetic. The remaining helpers work on finished arrays of
 * responses.
 */
#include "filterdesign/Response.h"

#include "filterdesign/Units.h"

#include <algorithm>

namespace FilterDesign {
namespace {

// The same limit as kFloorDecibels, 10^(-200 / 20), so the two must change together.
constexpr double kFloorMagnitude = 1e-10;

void applyMagnitude(Sections sections, double w, double& value, Scale scale, Combine combine) {
    // The floor applies to the sum, not to the new part: -150 dB accumulated with -100 dB ends at
    // -200.
    value = combineMagnitude(value, CComplex::abs(cascadeResponseAtAngle(sections, w)), scale, combine);
    if (scale == Scale::Decibels)
        value = std::max(value, kFloorDecibels);
}

}  // namespace

CComplex cascadeResponseAt(Sections sections, CComplex z) {
    const CComplex z1 = 1.0 / z;
    const CComplex z2 = z1 * z1;
    // An empty chain leaves this 1, which is 0 dB. `z` itself must not be 0, as the sections are
    // evaluated in powers of 1 / z.
    CComplex response = 1.0;
    for (const Section& s : sections)
        response = (s.b0 + s.b1 * z1 + s.b2 * z2) / (1.0 + s.a1 * z1 + s.a2 * z2) * response;
    return response;
}

CComplex cascadeResponseAtAngle(Sections sections, double w) {
    return cascadeResponseAt(sections, CComplex::exp(w * kImaginaryUnit));
}

void cascadeComplexResponse(Sections sections, std::span<const double> w, std::span<CComplex> out, ResponseMode mode) {
    for (size_t i = 0; i < w.size(); ++i) {
        const CComplex response = cascadeResponseAtAngle(sections, w[i]);
        // Multiply puts the chain in series with what `out` holds, Add puts it in parallel, and
        // Write ignores the old contents.
        switch (mode) {
        case ResponseMode::Write:
            out[i] = response;
            break;
        case ResponseMode::Multiply:
            out[i] = out[i] * response;
            break;
        case ResponseMode::Add:
            out[i] = out[i] + response;
            break;
        }
    }
}

void cascadeComplexResponseMultiply(Sections sections, std::span<const double> w, std::span<CComplex> out) {
    cascadeComplexResponse(sections, w, out, ResponseMode::Multiply);
}

void cascadeComplexResponseAdd(Sections sections, std::span<const double> w, std::span<CComplex> out) {
    cascadeComplexResponse(sections, w, out, ResponseMode::Add);
}

void cascadeMagnitude(Sections sections, std::span<const double> w, std::span<double> out, Scale scale,
                      Combine combine) {
    for (size_t i = 0; i < w.size(); ++i)
        applyMagnitude(sections, w[i], out[i], scale, combine);
}

void cascadeMagnitudeHz(Sections sections, std::span<const double> frequenciesHz, double sampleRate,
                        std::span<double> out, Scale scale, Combine combine) {
    for (size_t i = 0; i < frequenciesHz.size(); ++i)
        applyMagnitude(sections, angularFrequency(frequenciesHz[i], sampleRate), out[i], scale, combine);
}

void sectionMagnitude(const Section& section, std::span<const double> w, std::span<double> out, Scale scale) {
    const auto [b0, b1, b2, a1, a2] = section;
    for (size_t i = 0; i < w.size(); ++i) {
        const double c = std::cos(w[i]);
        // cos(2w) from cos(w), which saves a second cosine for each frequency. At w = pi, {1, 2,
        // 1} gives the numerator 6 - 8 + 2 = 0.
        const double c2 = 2.0 * c * c - 1.0;
        const double numerator = b0 * b0 + b1 * b1 + b2 * b2 + 2.0 * b1 * (b0 + b2) * c + 2.0 * b0 * b2 * c2;
        const double denominator = 1.0 + a1 * a1 + a2 * a2 + 2.0 * (a1 + a1 * a2) * c + 2.0 * a2 * c2;
        // At a zero of the section, rounding may leave the numerator just below 0.
        out[i] = std::sqrt(std::max(numerator, 0.0) / denominator);
        // Compared while still linear, so that a magnitude of 0 does not reach the logarithm.
        if (scale == Scale::Decibels)
            out[i] = out[i] >= kFloorMagnitude ? decibelsOf(out[i]) : kFloorDecibels;
    }
}

// Replacing starts from the neutral value, 0 in decibels and 1 in linear terms, so both choices
// share one formula. Accumulating 0.5 onto 0.5 gives 0.25, and -6 dB onto -6 dB gives -12.
double combineMagnitude(double value, double magnitude, Scale scale, Combine combine) {
    if (scale == Scale::Decibels)
        return (combine == Combine::Accumulate ? value : 0.0) + decibelsOf(magnitude);
    return (combine == Combine::Accumulate ? value : 1.0) * magnitude;
}

void complexMagnitudes(std::span<const CComplex> in, std::span<double> out) {
    std::ranges::transform(in, out.begin(), CComplex::abs);
}

void complexPhases(std::span<const CComplex> in, std::span<double> out) {
    std::ranges::transform(in, out.begin(), CComplex::arg);
}

void toDecibels(std::span<double> values, double floor) {
    // A value that is not a number fails the comparison and becomes the floor too, which
    // std::max(value, floor) would let through. With a floor of 0.001, 0 comes out as -60 dB.
    for (double& value : values)
        value = decibelsOf(value >= floor ? value : floor);
}

void setAboveNyquist(std::span<const double> frequenciesHz, std::span<double> values, double sampleRate, double value) {
    // Half the sample rate itself is left alone: at 48000 Hz, 24000 keeps its value and 24001 is
    // overwritten.
    for (size_t i = 0; i < frequenciesHz.size(); ++i)
        if (frequenciesHz[i] > 0.5 * sampleRate)
            values[i] = value;
}

}  // namespace FilterDesign
