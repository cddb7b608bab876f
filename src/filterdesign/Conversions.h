#pragma once

#include "filterdesign/CComplex.h"
#include "filterdesign/Section.h"

/// Between the forms of a digital filter: roots, sections, polynomials (z^0 first) and reflection coefficients.
/// The caller sizes every output. Nothing here allocates.
namespace FilterDesign {

/// Entries 2i and 2i + 1 form section i; a last entry without a partner is real, and gives a first-order section.
void rootsToSections(std::span<const CComplex> poles, std::span<const CComplex> zeros, std::span<Section> out);

/// Each entry stands for itself and its conjugate. Where one list is the shorter, its missing roots lie at 0.
void rootPairsToSections(std::span<const CComplex> poles, std::span<const CComplex> zeros, std::span<Section> out,
                         bool lastIsReal);

/// Writes 2 * count + 1 coefficients to each.
void sectionsToPolynomials(Sections sections, std::span<double> numerator, std::span<double> denominator);

/// Scales the numerators so that every section has the magnitude `gain` at `w` radians per sample.
void normalizeSections(std::span<Section> sections, double w, double gain);

/// `k[0]` is the leading coefficient, and `k[m]` the reflection coefficient of stage m.
void reflectionToPolynomial(std::span<const double> k, std::span<double> polynomial);

/// The inverse. A leading 0 or a root on the unit circle gives results that are not finite.
void polynomialToReflection(std::span<const double> polynomial, std::span<double> k);

}  // namespace FilterDesign
