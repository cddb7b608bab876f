/*
 * Turns a filter request into digital sections. `designSections` has `digitalPolesZeros` refresh
 * the analog roots if they are stale, move them to the wanted frequency and apply the bilinear
 * transform; it then pairs the roots into sections and pins their gain. Order, kind, gain and type
 * mark the analog roots stale, while rate and frequency do not, because they enter after that
 * stage.
 */
#include "filterdesign/CIirDesign.h"

#include "filterdesign/Conversions.h"
#include "filterdesign/Units.h"

#include <algorithm>

namespace FilterDesign {
namespace {

using Type = CIirPrototype::Type;

constexpr double kBandwidthOctaves = 1.0;
// Prewarping takes a tangent that grows without bound towards half the rate; at 44100 Hz this
// stops at about 22028 Hz.
constexpr double kHighestShareOfRate = 0.4995;
constexpr double kHighestEdgeRatio = 0.999;
constexpr double kFlatShelfDecibels = 0.001;

/// In place, from one root of each pair at the front to both side by side.
void addConjugates(std::span<CComplex> roots) {
    // Runs backwards because the sources sit at the front: a forward pass would overwrite root 1
    // before it is read. Three roots starting as r0, r1 end as r0, conjugate of r0, r1.
    for (size_t i = roots.size(); i-- > 0;)
        roots[i] = i % 2 == 0 ? roots[i / 2] : CComplex::conj(roots[i / 2]);
}

Type otherChebyshev(Type type) {
    return type == Type::Chebyshev1 ? Type::Chebyshev2 : type == Type::Chebyshev2 ? Type::Chebyshev1 : type;
}

}  // namespace

void CIirDesign::setSampleRate(double rate) {
    // The comparison also turns away a NaN.
    if (rate > 0.0)
        sampleRate = rate;
}

void CIirDesign::setFrequency(double hertz) {
    if (hertz > 0.0)
        frequency = hertz;
}

void CIirDesign::setOrder(int newOrder) {
    if (newOrder > 0 && newOrder <= kMaxOrder)
        change(order, newOrder);
}

void CIirDesign::setKind(Kind newKind) {
    if (newKind <= Kind::BandShelf)
        change(kind, newKind);
}

void CIirDesign::setPrototypeType(CIirPrototype::Type type) {
    const CIirPrototype::Type previous = prototype.getType();
    prototype.setType(type);
    // Compares what the prototype holds before and after, so a type that it did not take costs no
    // new design.
    analogIsStale |= prototype.getType() != previous;
}

void CIirDesign::designSections(std::span<Section> out) {
    const std::span sections = out.first(getSectionCount());
    // Returns before the analog roots are touched; if they are stale, they stay marked for the
    // next design that needs them.
    if (isFlat()) {
        std::ranges::fill(sections, Section{});
        return;
    }
    const std::span poles = std::span(digitalPoles).first(getEffectiveOrder());
    const std::span zeros = std::span(digitalZeros).first(getEffectiveOrder());
    digitalPolesZeros(poles, zeros);
    rootsToSections(poles, zeros, sections);
    normalizeSections(sections, normalizingFrequency(), analogSectionGain);
}

void CIirDesign::designPolynomials(std::span<double> numerator, std::span<double> denominator) {
    // Room enough for a band too: it has twice the order in poles, but two of them share a
    // section.
    std::array<Section, kMaxOrder> sections;
    designSections(sections);
    sectionsToPolynomials(std::span(sections).first(getSectionCount()), numerator, denominator);
}

void CIirDesign::digitalPolesZeros(std::span<CComplex> poles, std::span<CComplex> zeros) {
    updateAnalog();
    const Roots analog{std::span(analogPoles).first(order), std::span(analogZeros).first(order)};
    const Roots digital{poles.first(getEffectiveOrder()), zeros.first(getEffectiveOrder())};
    // The caller's arrays first hold the transformed analog roots, which the bilinear transform
    // then replaces in place.
    transform(analog, digital);
    bilinearTransform(digital, sampleRate);
}

bool CIirDesign::isFlat() const {
    return kind == Kind::Flat || (usesShelfPrototype() && std::abs(gain) <= kFlatShelfDecibels);
}

void CIirDesign::updateAnalog() {
    if (!analogIsStale)
        return;
    analogIsStale = false;
    getAnalogRoots({std::span(analogPoles).first(order), std::span(analogZeros).first(order)});
    analogSectionGain = sectionGain();
}

void CIirDesign::getAnalogRoots(Roots out) {
    prototype.setMode(usesShelfPrototype() ? CIirPrototype::Mode::Shelf : CIirPrototype::Mode::Lowpass);
    prototype.setOrder(order);
    prototype.setGain(gain);
    prototype.setReferenceGain(usesShelfPrototype() ? 0.0 : -HUGE_VAL);

    // A high shelf is a low shelf upside down, which moves the ripple to the other side of the edge.
    const Type type = prototype.getType();
    // The swapped type is lent to the prototype for this one call. It must be put back, since
    // `getType` stands for the user's choice in `sectionGain` and `setPrototypeType`.
    prototype.setType(kind == Kind::HighShelf ? otherChebyshev(type) : type);
    prototype.getPolesZeros(out.poles, out.zeros);
    prototype.setType(type);

    // The prototype delivers one root of each pair, while the transformations work on both.
    addConjugates(out.poles);
    addConjugates(out.zeros);
}

void CIirDesign::transform(Roots in, Roots out) const {
    if (isBand()) {
        const auto [lowerEdge, upperEdge] = prewarpedBand();
        (kind == Kind::Bandstop ? lowpassToBandstop : lowpassToBandpass)(in, out, lowerEdge, upperEdge);
    } else if (kind == Kind::Highpass) {
        lowpassToHighpass(in, out, prewarpedCorner());
    } else if (kind == Kind::HighShelf) {
        lowpassToInvertedLowpass(in, out, prewarpedCorner());
    } else {
        lowpassToLowpass(in, out, prewarpedCorner());
    }
}

double CIirDesign::prewarp(double hertz) const {
    // At 44100 Hz, 1000 Hz becomes about 6294 radians per second instead of 6283, which makes up
    // for the bilinear transform's compression.
    return 2.0 * sampleRate * std::tan(std::numbers::pi * hertz / sampleRate);
}

double CIirDesign::prewarpedCorner() const {
    return prewarp(std::min(kHighestShareOfRate * sampleRate, frequency));
}

CIirDesign::Band CIirDesign::prewarpedBand() const {
    // Half the width lies on either side in octaves: 1000 Hz gives edges at about 707 and 1414 Hz.
    const double lowerEdge = frequency / std::exp2(0.5 * kBandwidthOctaves);
    const double upperEdge = std::min(kHighestShareOfRate * sampleRate, lowerEdge * std::exp2(kBandwidthOctaves));
    // Keeps the band from collapsing when both edges would pass the limit: at 44100 Hz, a centre
    // of 40000 Hz gives about 22006 and 22028 Hz.
    return {prewarp(std::min(kHighestEdgeRatio * upperEdge, lowerEdge)), prewarp(upperEdge)};
}

double CIirDesign::normalizingFrequency() const {
    if (kind == Kind::Bandpass) {
        const auto [lowerEdge, upperEdge] = prewarpedBand();
        // The geometric mean of the prewarped edges, taken back through the inverse of `prewarp`
        // to radians per sample.
        return 2.0 * std::atan(std::sqrt(lowerEdge * upperEdge) / (2.0 * sampleRate));
    }
    // Pins the response at the end of the spectrum that the filter leaves alone: half the rate for
    // a high-pass or low shelf, 0 for the rest.
    return kind == Kind::Highpass || kind == Kind::LowShelf ? std::numbers::pi : 0.0;
}

double CIirDesign::sectionGain() const {
    // At the pinned frequency, the ripple of an even order is at its far end.
    const bool isEven = order % 2 == 0;
    // The decibels are divided among the sections because their gains multiply; the root in the
    // next case does the same for a plain factor, so two sections take its square root each.
    if (isEven && usesShelfPrototype() && prototype.getType() == Type::Chebyshev2)
        return gainOf(-gain * (CIirPrototype::kType1BandFraction - 1.0) / getSectionCount());
    if (isEven && !usesShelfPrototype() && prototype.getType() == Type::Chebyshev1)
        return std::pow(1.0 / gainOf(CIirPrototype::kPassbandRippleDecibels), 1.0 / getSectionCount());
    return 1.0;
}

}  // namespace FilterDesign
