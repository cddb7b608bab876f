/*
 * Runs samples through a chain of sections, the output of one being the input of the next, and
 * keeps the chain's coefficient copies in step. Designs are written to the double coefficients;
 * the smoothed path follows them with a copy of its own. `jump` links the two: a restart sets it,
 * and the next processed sample clears it.
 */
#include "filterdesign/CBiquadCascade.h"

#include "filterdesign/Conversions.h"

#include <algorithm>

namespace FilterDesign {
namespace {

// The share of the remaining gap closed per sample: after 250 samples about 37% of it is left,
// since 0.996^250 is about 0.37.
constexpr double kGlideStep = 0.004;

void glide(Section& smoothed, const Section& designed) {
    for (double Section::*const c : {&Section::b0, &Section::b1, &Section::b2, &Section::a1, &Section::a2})
        smoothed.*c += (designed.*c - smoothed.*c) * kGlideStep + kDenormalGuard;
}

}  // namespace

// `activeCount` is declared before the vectors and so is initialised first; their sizes depend on
// that order.
CBiquadCascade::CBiquadCascade(int capacity)
    : activeCount(capacity > 0 ? capacity : kDefaultCapacity), coefficients(activeCount),
      floatCoefficients(activeCount), doubleStates(activeCount), floatStates(activeCount),
      smoothedCoefficients(activeCount) {
    restartSmoothing();
}

void CBiquadCascade::setOrder(int order) {
    if (order >= 0 && sectionCountFor(order) <= std::ssize(coefficients))
        activeCount = sectionCountFor(order);
}

void CBiquadCascade::copyCoefficients(const CBiquadCascade& source) {
    // If the source has more active sections than fit here, the count stays and the loop takes
    // just the front of its chain.
    if (source.activeCount <= coefficients.size())
        activeCount = source.activeCount;
    for (size_t k = 0; k < activeCount; ++k)
        coefficients[k] = source.coefficients[k];
    refreshFloatCoefficients();
}

void CBiquadCascade::makeAllpass() {
    // With a2 at 0 the section is of first order, and mirroring must swap two coefficients, not
    // three: a1 = -0.5 gives the numerator -0.5, 1, 0.
    for (Section& s : sections())
        s = s.a2 != 0.0 ? Section{s.a2, s.a1, 1.0, s.a1, s.a2} : Section{s.a1, 1.0, 0.0, s.a1, s.a2};
    normalizeSections(sections(), 0.0, 1.0);
    refreshFloatCoefficients();
}

void CBiquadCascade::setPassThrough() {
    // Fills the whole capacity, so that sections a later `setOrder` activates pass their input
    // through as well.
    std::ranges::fill(coefficients, Section{});
    std::ranges::fill(floatCoefficients, BasicSection<float>{});
    restartSmoothing();
}

void CBiquadCascade::reset() {
    std::ranges::fill(doubleStates, SectionState<double>{});
    std::ranges::fill(floatStates, SectionState<float>{});
    restartSmoothing();
}

double CBiquadCascade::processDirectForm2(double x) {
    for (size_t k = 0; k < activeCount; ++k)
        x = doubleStates[k].runDirectForm2(coefficients[k], x);
    jump = false;
    return x;
}

double CBiquadCascade::processSmoothedDirectForm2(double x) {
    for (size_t k = 0; k < activeCount; ++k) {
        if (jump)
            smoothedCoefficients[k] = coefficients[k];
        else
            glide(smoothedCoefficients[k], coefficients[k]);
        x = doubleStates[k].runDirectForm2(smoothedCoefficients[k], x);
    }
    // Cleared after the loop, so that on the first sample all active sections jump, not just the
    // first one.
    jump = false;
    return x;
}

void CBiquadCascade::refreshFloatCoefficients() {
    for (size_t k = 0; k < activeCount; ++k) {
        const auto [b0, b1, b2, a1, a2] = coefficients[k];
        floatCoefficients[k] = {float(b0), float(b1), float(b2), float(a1), float(a2)};
    }
}

void CBiquadCascade::restartSmoothing() {
    std::ranges::fill(smoothedCoefficients, Section{.b0 = 0.0});
    jump = true;
}

}  // namespace FilterDesign
