/*
 * Finds the roots of an analog prototype lazily: setters mark a change, and update then picks one
 * of six designs. Each design reduces its gains to a radius, or to a scale and a spread, from
 * which a placing function fills a table with one root per conjugate pair. getPolesZeros runs
 * update itself, while evaluate and findFrequency read the tables as they are, so update must come
 * between a setter and those two.
 */
#include "filterdesign/CIirPrototype.h"

#include "filterdesign/Section.h"
#include "filterdesign/Units.h"

#include <algorithm>

namespace FilterDesign {
namespace {

/// The ripple factor that puts half the power at the edge: 1, but for rounding.
constexpr double kHalfPowerRipple = 0.9999999999999998;
// Closer to flat than this, a shelf counts no roots and evaluate gives 1. With equal gains,
// factorFor would divide 0 by 0.
constexpr double kFlatShelfDecibels = 0.001;

/// 1 / sqrt(1 + e^2) is the given attenuation.
double rippleFactor(double decibels) {
    // Solves for e: 60 dB is a level of 0.001, which makes e about 1000.
    const double level = std::pow(10.0, -decibels / 20.0);
    return std::sqrt(1.0 / (level * level) - 1.0);
}

/// The linear gains of a shelf.
struct Shelf {
    double top;        ///< at 0 rad/s
    double reference;  ///< far above the edge
    double band;       ///< where the ripple ends

    Shelf(double decibels, double referenceDecibels, double bandFraction = 0.0)
        : top(gainOf(decibels)), reference(gainOf(referenceDecibels)),
          band(gainOf(referenceDecibels + decibels * bandFraction)) {}

    /// The ripple factors for the band gain and for the gain half-way up in decibels, which is that at the edge.
    double bandFactor() const { return factorFor(band * band); }
    double edgeFactor() const { return factorFor(top * reference); }

    // Solves power = (top^2 + e^2 reference^2) / (1 + e^2) for e. With top 4, reference 1 and the
    // edge power 4, e is sqrt(12 / 3) = 2. The power has to lie between the two squares; in a cut
    // both differences are negative, and the quotient is still positive.
    double factorFor(double power) const { return std::sqrt((top * top - power) / (power - reference * reference)); }
};

}  // namespace

void CIirPrototype::setOrder(int newOrder) {
    if (newOrder > 0 && newOrder <= kMaxOrder)
        change(order, newOrder);
}

void CIirPrototype::setType(Type newType) {
    if (newType >= Type::Butterworth && newType <= Type::Chebyshev2)
        change(type, newType);
}

void CIirPrototype::setMode(Mode newMode) {
    if (newMode == Mode::Lowpass || newMode == Mode::Shelf)
        change(mode, newMode);
}

void CIirPrototype::getPolesZeros(std::span<CComplex> polesOut, std::span<CComplex> zerosOut) {
    update();
    std::copy_n(poles.begin(), sectionCountFor(order), polesOut.begin());
    std::copy_n(zeros.begin(), sectionCountFor(order), zerosOut.begin());
}

void CIirPrototype::update() {
    if (!dirty)
        return;
    dirty = false;

    const bool isShelf = mode == Mode::Shelf && referenceGain != -HUGE_VAL;
    const bool isFlat = isShelf && std::abs(gain - referenceGain) < kFlatShelfDecibels;
    poleCount = isFlat ? 0 : order;
    zeroCount = isShelf ? poleCount : 0;
    // The low-pass designs leave some or all zeros unset, so without this the zeros of an earlier
    // shelf would remain.
    zeros.fill(kRootAtInfinity);

    switch (type) {
    case Type::Butterworth:
        return isShelf ? designButterworthShelf() : designButterworth();
    case Type::Chebyshev1:
        return isShelf ? designChebyshev1Shelf() : designChebyshev1();
    case Type::Chebyshev2:
        return isShelf ? designChebyshev2Shelf() : designChebyshev2();
    }
}

void CIirPrototype::designButterworth() {
    placeOnCircle(poles, std::pow(kHalfPowerRipple, -1.0 / order));
}

void CIirPrototype::designChebyshev1() {
    placeOnEllipse(poles, 1.0, std::asinh(1.0 / rippleFactor(kPassbandRippleDecibels)) / order);
}

void CIirPrototype::designChebyshev2() {
    // With order 2, 60 dB puts the stopband edge at about 22.4 rad/s and the zero at 22.4 / cos(45
    // degrees), about 31.6. In an odd order the middle angle is 90 degrees and its zero lies at
    // infinity, so zeroCount is one less than the order.
    const double factor = rippleFactor(kStopbandAttenuationDecibels);
    const double stopbandEdge = chebyshevEdge(factor / kHalfPowerRipple);
    placeOnInverseEllipse(poles, stopbandEdge, std::asinh(factor) / order);
    for (int i = 0; i < order / 2; ++i)
        zeros[i] = stopbandEdge / CComplex{0.0, std::cos(angleOf(i))};
    zeroCount = order - order % 2;
}

void CIirPrototype::designButterworthShelf() {
    const Shelf shelf(gain, referenceGain);
    // Order 2 with top 4 and reference 1 has the factor 2, hence poles at 0.707 and zeros at
    // 1.414. That makes the gain 2 / 0.5 = 4 at 0 rad/s.
    const double radius = std::pow(shelf.edgeFactor(), -1.0 / order);
    placeOnCircle(poles, radius);
    placeOnCircle(zeros, nthRoot(shelf.top) * radius / nthRoot(shelf.reference));
}

void CIirPrototype::designChebyshev1Shelf() {
    const Shelf shelf(gain, referenceGain, kType1BandFraction);
    const double factor = shelf.bandFactor();
    const double q = std::sqrt(1.0 / (factor * factor) + 1.0);
    // Shrinks the ellipse so that the half-way gain falls at 1 rad/s, not the end of the ripple.
    const double scale = 1.0 / chebyshevEdge(shelf.edgeFactor() / factor);
    placeOnEllipse(poles, scale, std::log(nthRoot(1.0 / factor + q)));
    placeOnEllipse(zeros, scale, std::log(nthRoot(shelf.band * q + shelf.top / factor) / nthRoot(shelf.reference)));
}

void CIirPrototype::designChebyshev2Shelf() {
    const Shelf shelf(gain, referenceGain, kType2BandFraction);
    const double factor = shelf.bandFactor();
    const double q = std::sqrt(factor * factor + 1.0);
    const double scale = chebyshevEdge(factor / shelf.edgeFactor());
    placeOnInverseEllipse(poles, scale, std::log(nthRoot(q + factor)));
    placeOnInverseEllipse(zeros, scale,
                          std::log(nthRoot(shelf.band * q + shelf.reference * factor) / nthRoot(shelf.top)));
}

void CIirPrototype::placeOnCircle(RootTable& roots, double radius) const {
    // The negative real part keeps the roots in the left half-plane. With radius 1, order 3 gives
    // -0.5 + 0.866i and the real root -1.
    for (int i = 0; i < order / 2; ++i)
        roots[i] = radius * CComplex{-std::sin(angleOf(i)), std::cos(angleOf(i))};
    if (order % 2 != 0)
        roots[order / 2] = -radius;
}

void CIirPrototype::placeOnEllipse(RootTable& roots, double scale, double spread) const {
    for (int i = 0; i < order / 2; ++i)
        roots[i] = scale * kImaginaryUnit * CComplex::cos({angleOf(i), -spread});
    if (order % 2 != 0)
        roots[order / 2] = -scale * std::sinh(spread);
}

void CIirPrototype::placeOnInverseEllipse(RootTable& roots, double scale, double spread) const {
    placeOnEllipse(roots, 1.0, spread);
    for (int i = 0; i < sectionCountFor(order); ++i)
        roots[i] = scale / roots[i];
}

double CIirPrototype::angleOf(int pair) const {
    return (2 * pair + 1) * std::numbers::pi / (2 * order);
}

double CIirPrototype::chebyshevEdge(double value) const {
    return value >= 1.0 ? std::cosh(std::acosh(value) / order) : 1.0;
}

CComplex CIirPrototype::evaluate(CComplex s) const {
    return productOver(zeros, zeroCount, s) / productOver(poles, poleCount, s);
}

CComplex CIirPrototype::productOver(const RootTable& roots, int count, CComplex s) const {
    CComplex product = count % 2 != 0 ? s - roots[count / 2] : 1.0;
    for (int i = 0; i < count / 2; ++i)
        product = product * ((s - roots[i]) * (s - CComplex::conj(roots[i])));
    return product;
}

// Bisects, so `low` must start where the magnitude is above the level and `high` where it is not;
// otherwise the result closes in on one end. From 0 to 10 it takes 17 halvings.
double CIirPrototype::findFrequency(double level, double low, double high) const {
    constexpr double kTolerance = 0.0001;
    double middle = (low + high) / 2.0;
    // Far enough up, neighbouring doubles are further apart than the tolerance.
    while (high - low > kTolerance && low < middle && middle < high) {
        (level < magnitudeAt(middle) ? low : high) = middle;
        middle = (low + high) / 2.0;
    }
    return middle;
}

}  // namespace FilterDesign
