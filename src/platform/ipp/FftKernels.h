/*
 * Computes complex and real transforms and spectrum products over a Lanes type that supplies the
 * vector operations. A transform runs in two stages: transformColumns pulls the input through a
 * source and leaves rows in the work buffer, then transformRows picks these up in natural order
 * and pushes finished bins into a sink. Real transforms go through the complex one at half the
 * length, with a pass that combines mirrored bins after it or, for the inverse, before it. The
 * plan's tables are laid out for kLanes, so a plan must reach kernels with the lane count it was
 * built for.
 */
#pragma once

// Private to this library: the transforms, written once for any vector width.
//
// This is compiled for several instruction sets, and the linker must never swap one file's code for another's. So
// everything here has internal linkage and nothing calls the standard library.

#include "platform/ipp/FftPlan.h"

#define IPP_INLINE [[gnu::always_inline]] inline
#define IPP_UNROLL _Pragma("GCC unroll 8")

namespace ipp {
namespace {

/// One complex number in each lane of `Lanes::Vector`.
template <typename Lanes>
struct Complex {
    typename Lanes::Vector re, im;

    IPP_INLINE Complex operator+(const Complex& b) const { return {re + b.re, im + b.im}; }
    IPP_INLINE Complex operator-(const Complex& b) const { return {re - b.re, im - b.im}; }
    IPP_INLINE Complex operator*(const Complex& b) const { return {re * b.re - im * b.im, re * b.im + im * b.re}; }
    IPP_INLINE Complex operator*(float factor) const { return {re * factor, im * factor}; }
    // (a + bi) * -i = b - ai, so this costs no multiplication.
    IPP_INLINE Complex timesMinusI() const { return {im, -re}; }
    IPP_INLINE Complex conjugate() const { return {re, -im}; }
    IPP_INLINE Complex swapped() const { return {im, re}; }
    IPP_INLINE Complex reversed() const { return {Lanes::reverse(re), Lanes::reverse(im)}; }
};

/// Vectors of one lane, for transforms too short for wider ones and for the ends of loops.
struct ScalarLanes {
    using Vector = float;
    static constexpr int kCount = 1;

    static Vector load(const float* p) { return *p; }
    static void store(float* p, Vector v) { *p = v; }
    static Vector broadcast(float value) { return value; }
    static Vector reverse(Vector v) { return v; }
    // With one lane, loading p[0] and p[1] already separates real from imaginary, so there is
    // nothing to reorder.
    static void deinterleave(Vector&, Vector&) {}
    static void interleave(Vector&, Vector&) {}
    static void transpose(Vector*) {}
};

// kLanes must be 1, 2, 4 or 8, because transformRows ends in butterfly<kLanes>, which leaves other
// sizes untouched.
template <typename Lanes>
class Fft {
public:
    static constexpr Kernels kernels() {
        return {kLanes, forwardReal, inverseReal, forwardComplex, product<false>, product<true>};
    }

    template <bool kAccumulate>
    static void product(const float* a, const float* b, float* dst, int bins) {
        int k = 0;
        for (; k + kLanes <= bins; k += kLanes) {
            C result = loadPairs(a + 2 * k) * loadPairs(b + 2 * k);
            // Interleaving before the sum lets dst be added just as it lies in memory, without
            // taking it apart.
            Lanes::interleave(result.re, result.im);
            if constexpr (kAccumulate)
                result = result + loadBlock(dst + 2 * k);
            storeBlock(dst + 2 * k, result);
        }
        // The bins that do not fill a vector go through the one-lane code; the condition ends the
        // recursion there.
        if constexpr (kLanes > 1)
            Fft<ScalarLanes>::product<kAccumulate>(a + 2 * k, b + 2 * k, dst + 2 * k, bins - k);
    }

private:
    using C = Complex<Lanes>;
    static constexpr int kLanes = Lanes::kCount;

    /// Two vectors, one behind the other.
    IPP_INLINE static C loadBlock(const float* p) { return {Lanes::load(p), Lanes::load(p + kLanes)}; }
    IPP_INLINE static void storeBlock(float* p, const C& value) {
        Lanes::store(p, value.re);
        Lanes::store(p + kLanes, value.im);
    }

    /// Interleaved values: real, imaginary, real, ...
    IPP_INLINE static C loadPairs(const float* p) {
        C value = loadBlock(p);
        Lanes::deinterleave(value.re, value.im);
        return value;
    }
    IPP_INLINE static void storePairs(float* p, C value) {
        Lanes::interleave(value.re, value.im);
        storeBlock(p, value);
    }

    IPP_INLINE static C broadcast(const float* p) { return {Lanes::broadcast(p[0]), Lanes::broadcast(p[1])}; }

    /// Complex values with the real and the imaginary parts in separate arrays.
    struct Split {
        float* re;
        float* im;

        IPP_INLINE C operator()(int i) const { return {Lanes::load(re + i), Lanes::load(im + i)}; }
        IPP_INLINE void operator()(int i, const C& value) const {
            Lanes::store(re + i, value.re);
            Lanes::store(im + i, value.im);
        }
        Split from(int i) const { return {re + i, im + i}; }
    };

    static Split workArrays(const FftPlan& plan, float* work, int pair) {
        // With 1024 points the stride is 1072, so pair 1 starts at float 2144. kWorkArrays leaves
        // room for pairs 0 and 1 only.
        const int stride = plan.points + kWorkGap;
        return {work + 2 * pair * stride, work + (2 * pair + 1) * stride};
    }

    /// The transform of 1, 2, 4 or 8 vectors, lane by lane.
    template <int kSize>
    IPP_INLINE static void butterfly(C* x) {
        if constexpr (kSize == 2) {
            const C difference = x[0] - x[1];
            x[0] = x[0] + x[1];
            x[1] = difference;
        } else if constexpr (kSize == 4) {
            const C evenSum = x[0] + x[2], evenDifference = x[0] - x[2];
            const C oddSum = x[1] + x[3], oddDifference = (x[1] - x[3]).timesMinusI();
            x[0] = evenSum + oddSum;
            x[1] = evenDifference + oddDifference;
            x[2] = evenSum - oddSum;
            x[3] = evenDifference - oddDifference;
        } else if constexpr (kSize == 8) {
            constexpr float kSqrtHalf = 0.70710678118654752f;
            C even[] = {x[0], x[2], x[4], x[6]};
            C odd[] = {x[1], x[3], x[5], x[7]};
            butterfly<4>(even);
            butterfly<4>(odd);
            // The odd half is multiplied by w(8)^k: w(8) is (1 - i) * sqrt(1/2), its square is -i
            // and its cube (-1 - i) * sqrt(1/2).
            odd[1] = (odd[1] + odd[1].timesMinusI()) * kSqrtHalf;
            odd[2] = odd[2].timesMinusI();
            odd[3] = (odd[3].timesMinusI() - odd[3]) * kSqrtHalf;
            IPP_UNROLL
            for (int k = 0; k < 4; ++k) {
                x[k] = even[k] + odd[k];
                x[k + 4] = even[k] - odd[k];
            }
        }
    }

    /// Transforms each run of kSize rows.
    template <int kSize, typename Source>
    static void leaves(Source source, Split rows, int rowCount) {
        for (int start = 0; start < rowCount * kLanes; start += kSize * kLanes) {
            // All kSize rows are read before one is written, so source and rows may be the same
            // arrays.
            C x[kSize];
            IPP_UNROLL
            for (int k = 0; k < kSize; ++k)
                x[k] = source(start + k * kLanes);
            butterfly<kSize>(x);
            IPP_UNROLL
            for (int k = 0; k < kSize; ++k)
                rows(start + k * kLanes, x[k]);
        }
    }

    /// Decimation in frequency: turns a transform of `span` rows into four of a quarter of that.
    template <typename Source>
    IPP_INLINE static void splitByFour(Source source, Split rows, int span, const float* twiddles) {
        const int quarter = span / 4 * kLanes;
        for (int i = 0; i < quarter; i += kLanes, twiddles += 6) {
            C x[] = {source(i), source(i + quarter), source(i + 2 * quarter), source(i + 3 * quarter)};
            butterfly<4>(x);
            // The first quarter's twiddle is w^0 = 1 and is not in the table, which leaves three
            // complex numbers, six floats, for each step of i.
            rows(i, x[0]);
            IPP_UNROLL
            for (int k = 1; k < 4; ++k)
                rows(i + k * quarter, x[k] * broadcast(twiddles + 2 * (k - 1)));
        }
    }

    /// Works depth first, so that long transforms soon fit the cache. The rows end up in digit-reversed order.
    template <typename Source>
    static void transformColumns(Source source, Split rows, int span, const float* twiddles) {
        // A transform this short is done straight from the source. Longer ones go through rows
        // and, as spans are powers of two, come down to a quarter of 4 or 8.
        switch (span) {
        case 1:
            return leaves<1>(source, rows, span);
        case 2:
            return leaves<2>(source, rows, span);
        case 4:
            return leaves<4>(source, rows, span);
        case kLongestLeaf:
            return leaves<kLongestLeaf>(source, rows, span);
        }
        splitByFour(source, rows, span, twiddles);
        const int quarter = span / 4;
        // One call covers the leaves of all four quarters: a span of 32 becomes four runs of 8
        // rows.
        if (quarter == 4)
            return leaves<4>(rows, rows, span);
        if (quarter == kLongestLeaf)
            return leaves<kLongestLeaf>(rows, rows, span);
        for (int k = 0; k < 4; ++k) {
            const Split part = rows.from(k * quarter * kLanes);
            // The table for the next span starts after quarter entries of six floats, and the four
            // parts share it.
            transformColumns(part, part, quarter, twiddles + 6 * quarter);
        }
    }

    /// Transforms across the rows, a square of them at a time, and hands the result on in natural order.
    template <typename Sink>
    static void transformRows(const FftPlan plan, Split rows, Sink sink) {
        const int rowCount = plan.points / kLanes;
        for (int first = 0; first < rowCount; first += kLanes) {
            typename Lanes::Vector re[kLanes], im[kLanes];
            IPP_UNROLL
            for (int k = 0; k < kLanes; ++k) {
                const int row = first + k;
                // rowPositions undoes the digit reversal, so row is the frequency index of the
                // column transforms.
                const C value = rows(plan.rowPositions[row]) * loadBlock(plan.rowTwiddles + 2 * kLanes * row);
                re[k] = value.re;
                im[k] = value.im;
            }
            // Transposing gathers the same position of kLanes rows into one vector, so the
            // transform along the rows becomes a butterfly on whole vectors.
            Lanes::transpose(re);
            Lanes::transpose(im);
            C x[kLanes];
            IPP_UNROLL
            for (int k = 0; k < kLanes; ++k)
                x[k] = {re[k], im[k]};
            // Output k of the butterfly belongs to the bins from first + k * rowCount onwards:
            // with 64 points and 4 lanes, first = 4 and k = 2 yield bins 36 to 39.
            butterfly<kLanes>(x);
            IPP_UNROLL
            for (int k = 0; k < kLanes; ++k)
                sink(first + k * rowCount, x[k]);
        }
    }

    /// Reads all of `source(index)` before the first `sink(index, value)`.
    template <typename Source, typename Sink>
    static void transform(const FftPlan& plan, Source source, Split rows, Sink sink) {
        // The columns consume the whole source before the sink gets its first value, which is what
        // lets dst be the same memory as src.
        transformColumns(source, rows, plan.points / kLanes, plan.columnTwiddles);
        transformRows(plan, rows, sink);
    }

    struct Pairs {
        const float* values;
        IPP_INLINE C operator()(int i) const { return loadPairs(values + 2 * i); }
    };

    static void forwardComplex(const FftPlan& plan, const float* src, float* dst, float* work) {
        transform(plan, Pairs{src}, workArrays(plan, work, 0),
                  [dst, scale = plan.forwardScale](int i, const C& value) { storePairs(dst + 2 * i, value * scale); });
    }

    /// Takes even and odd samples as one complex signal, then untangles bins k and points - k of its spectrum.
    static void forwardReal(const FftPlan& plan, const float* src, float* dst, float* work) {
        // The sink needs arrays of its own: bins arrive in an order that would overwrite rows not
        // yet read.
        const Split z = workArrays(plan, work, 1);
        transform(plan, Pairs{src}, workArrays(plan, work, 0), z);

        const int points = plan.points;
        const float* twiddles = plan.realTwiddles;
        const float half = 0.5f * plan.forwardScale;
        // Bin 0 holds the sum of the even samples as its real part and that of the odd ones as its
        // imaginary part; adding and subtracting them gives the two real bins of the Pack layout.
        dst[0] = (z.re[0] + z.im[0]) * plan.forwardScale;
        dst[2 * points - 1] = (z.re[0] - z.im[0]) * plan.forwardScale;
        for (int k = 1; k <= points / 2; k += kLanes, twiddles += 2 * kLanes) {
            // The lowest of the mirrored bins. With 64 points and 4 lanes, k = 1 pairs bins 1 to 4
            // with 63 down to 60, and the last step, k = 29, reaches bin 32 from both sides and
            // writes it twice.
            const int mirror = points - k - (kLanes - 1);
            const C low = z(k) * half, high = (z(mirror).reversed() * half).conjugate();
            const C even = low + high, odd = ((low - high) * loadBlock(twiddles)).timesMinusI();
            storePairs(dst + 2 * k - 1, even + odd);
            storePairs(dst + 2 * mirror - 1, (even - odd).conjugate().reversed());
        }
    }

    /// The steps of `forwardReal` backwards. Swapping real and imaginary parts on both sides inverts a transform.
    static void inverseReal(const FftPlan& plan, const float* src, float* dst, float* work) {
        const Split z = workArrays(plan, work, 0);
        const int points = plan.points;
        const float* twiddles = plan.realTwiddles;
        // There is no halving here: that factor 2 and the factor points of the complex transform
        // make up the N by which an unscaled round trip grows.
        z.re[0] = src[0] + src[2 * points - 1];
        z.im[0] = src[0] - src[2 * points - 1];
        for (int k = 1; k <= points / 2; k += kLanes, twiddles += 2 * kLanes) {
            const int mirror = points - k - (kLanes - 1);
            const C low = loadPairs(src + 2 * k - 1), high = loadPairs(src + 2 * mirror - 1).reversed().conjugate();
            // Conjugated roots undo the forward ones, and subtracting odd, which carries -i, adds
            // i times the odd part.
            const C even = low + high, odd = ((low - high) * loadBlock(twiddles).conjugate()).timesMinusI();
            z(k, even - odd);
            z(mirror, (even + odd).conjugate().reversed());
        }

        // Exchanging the two pointers swaps the parts without moving data. Source and rows are the
        // same arrays, which the column stage permits, and dst is first written after src has been
        // read in full.
        const Split swapped{z.im, z.re};
        transform(plan, swapped, swapped, [dst](int i, const C& value) { storePairs(dst + 2 * i, value.swapped()); });
    }
};

}  // namespace
}  // namespace ipp
