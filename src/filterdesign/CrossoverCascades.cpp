/*
 * Keeps three cascades in step with one design: the first is designed, the second copies it, and
 * the third turns the same coefficients into an all-pass.
 */
#include "filterdesign/CrossoverCascades.h"

#include <algorithm>

namespace FilterDesign {

CrossoverCascades::CrossoverCascades(int largestOrder, int limit)
    : maxOrder(std::clamp(largestOrder, 1, limit)), first(sectionCountFor(maxOrder)), second(first), allpass(first) {}

void CrossoverCascades::reset() {
    for (CBiquadCascade* cascade : {&first, &second, &allpass})
        cascade->reset();
}

void CrossoverCascades::addResponse(std::span<const double> frequenciesHz, std::span<double> values, Scale scale,
                                    Combine combine) const {
    first.magnitudeResponse(frequenciesHz, design.getSampleRate(), values, scale, combine);
    // Accumulates whatever the caller chose, or Replace would discard the first filter. At -3 dB
    // each, Replace gives -6 dB.
    second.magnitudeResponse(frequenciesHz, design.getSampleRate(), values, scale, Combine::Accumulate);
}

bool CrossoverCascades::takeSampleRate(double rate) {
    const double previous = design.getSampleRate();
    design.setSampleRate(rate);
    // A rejected rate and an unchanged one both leave the design's rate as it was, and so give
    // false.
    return design.getSampleRate() != previous;
}

void CrossoverCascades::designCascades() {
    first.setOrder(design.getOrder());
    design.designSections(first.sections());
    shareCoefficients();
}

void CrossoverCascades::shareCoefficients() {
    for (CBiquadCascade* cascade : {&first, &second, &allpass})
        cascade->copyCoefficients(first);
    // Comes after the copying, which would otherwise overwrite the all-pass.
    allpass.makeAllpass();
}

}  // namespace FilterDesign
