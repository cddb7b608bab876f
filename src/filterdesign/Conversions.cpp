/*
 * Converts digital filters between roots, second-order sections, polynomials and reflection
 * coefficients. Roots become sections with a leading numerator coefficient of 1, which
 * normalizeSections can then scale, and sectionsToPolynomials multiplies the sections out. The two
 * lattice conversions share one stage function and undo each other by running through the stages
 * in opposite order.
 */
#include "filterdesign/Conversions.h"

#include <algorithm>

namespace FilterDesign {
namespace {

// Multiplies out (1 - p/z)(1 - q/z) and keeps the real parts, so the two roots must be conjugate
// or both real. Poles at 0.5 + 0.5i and 0.5 - 0.5i give a1 = -1 and a2 = 0.5.
Section secondOrder(CComplex pole, CComplex otherPole, CComplex zero, CComplex otherZero) {
    return {1.0, -(zero + otherZero).re, (zero * otherZero).re, -(pole + otherPole).re, (pole * otherPole).re};
}

Section firstOrder(CComplex pole, CComplex zero) {
    return {1.0, -zero.re, 0.0, -pole.re, 0.0};
}

/// In place; the product must fit.
void multiplyByQuadratic(std::span<double> polynomial, double c0, double c1, double c2) {
    // The old values of the last two coefficients are kept here, as the array already holds new
    // ones. {1, 2, 0, 0} times 1, 3, 1 becomes {1, 5, 7, 2}.
    double previous = 0.0;
    double beforePrevious = 0.0;
    for (double& coefficient : polynomial) {
        const double current = coefficient;
        coefficient = beforePrevious * c2 + previous * c1 + current * c0;
        beforePrevious = previous;
        previous = current;
    }
}

/// One lattice stage m: a[j] = (a[j] + k a[m - j]) * scale for 0 < j < m.
void reflect(std::span<double> a, size_t m, double k, double scale) {
    // Both partners are read before either is written. With an even m the middle entry is its own
    // partner, and both writes store the same value.
    for (size_t j = 1; j <= m / 2; ++j) {
        const double low = a[j];
        const double high = a[m - j];
        a[j] = (low + k * high) * scale;
        a[m - j] = (high + k * low) * scale;
    }
}

}  // namespace

void rootsToSections(std::span<const CComplex> poles, std::span<const CComplex> zeros, std::span<Section> out) {
    const size_t pairs = poles.size() / 2;
    for (size_t i = 0; i < pairs; ++i)
        out[i] = secondOrder(poles[2 * i], poles[2 * i + 1], zeros[2 * i], zeros[2 * i + 1]);
    if (poles.size() % 2 != 0)
        out[pairs] = firstOrder(poles.back(), zeros.back());
}

void rootPairsToSections(std::span<const CComplex> poles, std::span<const CComplex> zeros, std::span<Section> out,
                         bool lastIsReal) {
    const size_t count = std::max(poles.size(), zeros.size());
    for (size_t i = 0; i < count; ++i) {
        const CComplex pole = i < poles.size() ? poles[i] : CComplex{};
        const CComplex zero = i < zeros.size() ? zeros[i] : CComplex{};
        out[i] = lastIsReal && i == count - 1 ? firstOrder(pole, zero)
                                              : secondOrder(pole, CComplex::conj(pole), zero, CComplex::conj(zero));
    }
}

void sectionsToPolynomials(Sections sections, std::span<double> numerator, std::span<double> denominator) {
    const std::span b = numerator.first(2 * sections.size() + 1);
    const std::span a = denominator.first(b.size());
    std::ranges::fill(b, 0.0);
    std::ranges::fill(a, 0.0);
    b[0] = a[0] = 1.0;
    for (const Section& s : sections) {
        multiplyByQuadratic(b, s.b0, s.b1, s.b2);
        multiplyByQuadratic(a, 1.0, s.a1, s.a2);
    }
}

void normalizeSections(std::span<Section> sections, double w, double gain) {
    // The cosine of 0 is exactly 1, and some maths libraries take long to say so.
    const double twoCos = w == 0.0 ? 2.0 : 2.0 * std::cos(w);
    const double twoCos2 = w == 0.0 ? 2.0 : 2.0 * std::cos(2.0 * w);
    for (auto& [b0, b1, b2, a1, a2] : sections) {
        // The squared magnitude of b0 + b1/z + b2/z^2 on the unit circle, multiplied out. At w =
        // 0, {1, 2, 1} gives 16, so over a denominator of 1 the scale is gain / 4. A section with
        // a zero at `w` has no finite scale.
        const double numerator = ((b0 + b2) * twoCos + b1) * b1 + ((twoCos2 * b2 + b0) * b0 + b2 * b2);
        const double denominator = (twoCos2 + a2) * a2 + (a1 * a1 + 1.0 + (a2 * a1 + a1) * twoCos);
        const double scale = gain / std::sqrt(numerator / denominator);
        b0 *= scale;
        b1 *= scale;
        b2 *= scale;
    }
}

// Before stage m, entries 1 to m - 1 hold the polynomial of the stage below, with an implied
// leading 1; that is why k[0] is multiplied in last. {2, 0.5, 0.25} gives {2, 1.25, 0.5}.
void reflectionToPolynomial(std::span<const double> k, std::span<double> polynomial) {
    for (size_t m = 1; m < k.size(); ++m) {
        reflect(polynomial, m, k[m], 1.0);
        polynomial[m] = k[m];
    }
    for (size_t j = 1; j < k.size(); ++j)
        polynomial[j] *= k[0];
    polynomial[0] = k[0];
}

void polynomialToReflection(std::span<const double> polynomial, std::span<double> k) {
    const double leading = polynomial[0];
    for (size_t j = 1; j < polynomial.size(); ++j)
        k[j] = polynomial[j] * (1.0 / leading);
    // Goes down from the top, because the last coefficient of each stage is its reflection
    // coefficient and must be in place before the stage is undone.
    for (size_t m = polynomial.size() - 1; m > 1; --m)
        reflect(k, m, -k[m], 1.0 / (1.0 - k[m] * k[m]));
    k[0] = leading;
}

}  // namespace FilterDesign
