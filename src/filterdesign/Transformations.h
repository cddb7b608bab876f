#pragma once

#include "filterdesign/CComplex.h"

#include <span>

/// From the roots of an analog low-pass prototype to those of a digital filter.
///
/// Conjugates are neighbours, entries 2k and 2k + 1, and the real root of an odd order comes last; every
/// transformation keeps it so. Frequencies are prewarped, in radians per second. Input and output do not overlap.
namespace FilterDesign {

/// As many zeros as poles: some may be `kRootAtInfinity`.
struct Roots {
    std::span<CComplex> poles;
    std::span<CComplex> zeros;
};

void lowpassToLowpass(Roots in, Roots out, double corner);
void lowpassToHighpass(Roots in, Roots out, double corner);

/// Exchanges poles and zeros, which gives the reciprocal response.
void lowpassToInvertedLowpass(Roots in, Roots out, double corner);

/// These two make two roots of each.
void lowpassToBandpass(Roots in, Roots out, double lowerEdge, double upperEdge);
void lowpassToBandstop(Roots in, Roots out, double lowerEdge, double upperEdge);

/// From the s-plane to the z-plane, in place.
void bilinearTransform(Roots roots, double sampleRate);

}  // namespace FilterDesign
