/*
 * Turns a rate, a frequency and a slope into the coefficients of a two-way crossover, and works
 * out what each band does to a sine. Setters hand their value to the shared design and have the
 * base rebuild the cascades, so the responses read coefficients that match the settings. The lower
 * band is the product of two cascades, the upper one the all-pass less that product.
 */
#include "filterdesign/CIirFilter.h"

#include "filterdesign/Units.h"

#include <algorithm>

namespace FilterDesign {
namespace {

constexpr int kDecibelsPerOctavePerOrder = 12;

void combineResponse(CComplex& value, CComplex response, Combine combine) {
    value = combine == Combine::Accumulate ? value * response : response;
}

}  // namespace

CIirFilter::CIirFilter(int largestOrder) : CrossoverCascades(largestOrder, CIirDesign::kMaxOrder) {
    design.setOrder(std::min(maxOrder, 2));
    designCascades();
}

void CIirFilter::setSampleRate(double rate) {
    if (takeSampleRate(rate))
        designCascades();
}

void CIirFilter::setFrequency(double hertz) {
    design.setFrequency(hertz);
    designCascades();
}

void CIirFilter::setSlope(int decibelsPerOctave) {
    // Integer division drops the rest: 30 dB per octave gives order 2, as 24 does. An order above
    // maxOrder is not passed on, because the cascades were sized for maxOrder.
    if (const int order = decibelsPerOctave / kDecibelsPerOctavePerOrder; order <= maxOrder)
        design.setOrder(order);
    designCascades();
}

void CIirFilter::addComplementaryResponse(std::span<const double> frequenciesHz, std::span<double> values, Scale scale,
                                          Combine combine) const {
    // The bands are subtracted as complex values before the magnitude is taken, since their phases
    // decide what is left.
    for (size_t i = 0; i < frequenciesHz.size(); ++i)
        values[i] = combineMagnitude(values[i], CComplex::abs(upperBandAt(frequenciesHz[i])), scale, combine);
}

void CIirFilter::addComplexResponse(std::span<const double> frequenciesHz, std::span<CComplex> values,
                                    Combine combine) const {
    for (size_t i = 0; i < frequenciesHz.size(); ++i)
        combineResponse(values[i], lowerBandAt(frequenciesHz[i]), combine);
}

void CIirFilter::addComplementaryComplexResponse(std::span<const double> frequenciesHz, std::span<CComplex> values,
                                                 Combine combine) const {
    for (size_t i = 0; i < frequenciesHz.size(); ++i)
        combineResponse(values[i], upperBandAt(frequenciesHz[i]), combine);
}

CComplex CIirFilter::responseOf(const CBiquadCascade& cascade, double hertz) const {
    return cascadeResponseAtAngle(cascade.sections(), angularFrequency(hertz, design.getSampleRate()));
}

}  // namespace FilterDesign
