/*
 * Moves the poles and zeros of an analog low-pass prototype to another response, and then to the
 * z-plane. The low-pass and high-pass kinds map root by root through `mapRoots`; the band kinds go
 * through `splitRoots`, which makes two roots of each and so needs output spans twice as long.
 * `bilinearTransform` comes last, since the others work in the s-plane.
 */
#include "filterdesign/Transformations.h"

#include <algorithm>
#include <array>

namespace FilterDesign {
namespace {

using RootPair = std::array<CComplex, 2>;

/// The solutions of s^2 - sum * s + product = 0.
RootPair solveQuadratic(CComplex sum, double product) {
    // With sum -3 and product 4 the middle is -1.5 and the spread is sqrt(2.25 - 4), about 1.32i:
    // a conjugate pair.
    const CComplex middle = 0.5 * sum;
    const CComplex spread = CComplex::sqrt((0.25 * sum) * sum - product);
    return {middle + spread, middle - spread};
}

/// Makes two roots of each. Those of a conjugate pair are then regrouped into two conjugate pairs, unless they are
/// `atInfinity` and that is a conjugate pair already.
template <class Split>
void splitRoots(std::span<const CComplex> in, std::span<CComplex> out, RootPair atInfinity, Split split) {
    const bool infinityIsPaired = atInfinity[0].im != 0.0;
    for (size_t k = 0; k < in.size(); ++k) {
        const bool infinite = CComplex::isInfinite(in[k]);
        std::ranges::copy(infinite ? atInfinity : split(in[k]), &out[2 * k]);
        // Roots r and conj(r) have given a, b, conj(a), conj(b); swapping the middle two makes
        // neighbours of the conjugates. The last root of an odd order has an even k, and its own
        // two results stay together.
        if (k % 2 == 1 && !(infinite && infinityIsPaired))
            std::swap(out[2 * k - 1], out[2 * k]);
    }
}

template <class Split>
void splitRoots(Roots in, Roots out, RootPair atInfinity, Split split) {
    splitRoots(in.poles, out.poles, atInfinity, split);
    splitRoots(in.zeros, out.zeros, atInfinity, split);
}

// Goes element by element, so `out` may be `in`, as in `bilinearTransform`.
template <class Map>
void mapRoots(Roots in, Roots out, Map map) {
    std::ranges::transform(in.poles, out.poles.begin(), map);
    std::ranges::transform(in.zeros, out.zeros.begin(), map);
}

}  // namespace

void lowpassToLowpass(Roots in, Roots out, double corner) {
    mapRoots(in, out, [=](CComplex root) { return corner * root; });
}

void lowpassToHighpass(Roots in, Roots out, double corner) {
    mapRoots(in, out, [=](CComplex root) { return CComplex::isInfinite(root) ? CComplex{} : corner / root; });
}

void lowpassToInvertedLowpass(Roots in, Roots out, double corner) {
    lowpassToLowpass({.poles = in.zeros, .zeros = in.poles}, out, corner);
}

void lowpassToBandpass(Roots in, Roots out, double lowerEdge, double upperEdge) {
    splitRoots(in, out, {kRootAtInfinity, CComplex{}},
               [=](CComplex root) { return solveQuadratic((upperEdge - lowerEdge) * root, lowerEdge * upperEdge); });
}

void lowpassToBandstop(Roots in, Roots out, double lowerEdge, double upperEdge) {
    const CComplex centre{0.0, std::sqrt(lowerEdge * upperEdge)};
    splitRoots(in, out, {centre, CComplex::conj(centre)},
               [=](CComplex root) { return solveQuadratic((upperEdge - lowerEdge) / root, lowerEdge * upperEdge); });
}

void bilinearTransform(Roots roots, double sampleRate) {
    // At a rate of 2, s = -4 gives t = -1 and z = 0. Infinity goes to -1, which is half the sample
    // rate.
    mapRoots(roots, roots, [halfPeriod = 0.5 / sampleRate](CComplex s) {
        const CComplex t = halfPeriod * s;
        return CComplex::isInfinite(s) ? CComplex{-1.0} : (1.0 + t) / (1.0 - t);
    });
}

}  // namespace FilterDesign
