/*
 * Supplies the eight-float vector operations for the shared Fft template and publishes the kernel
 * table built from them. The float shuffles used here work inside each 128-bit half, so every
 * reordering pairs such a step with one that moves whole halves between registers. The order
 * matters: deinterleaving and transposing exchange halves first, while interleaving does so last.
 */
#include "platform/ipp/FftKernels.h"

#include <immintrin.h>

namespace ipp {
namespace {

struct Avx2Lanes {
    using Vector = __m256;
    static constexpr int kCount = 8;

    IPP_INLINE static Vector load(const float* p) { return _mm256_loadu_ps(p); }
    IPP_INLINE static void store(float* p, Vector v) { _mm256_storeu_ps(p, v); }
    IPP_INLINE static Vector broadcast(float value) { return _mm256_set1_ps(value); }
    IPP_INLINE static Vector reverse(Vector v) { return __builtin_shufflevector(v, v, 7, 6, 5, 4, 3, 2, 1, 0); }

    IPP_INLINE static void deinterleave(Vector& a, Vector& b) {
        exchangeHalves(a, b);
        // From a0..a7 and b0..b7 the exchange has made a0..a3 b0..b3 and a4..a7 b4..b7, so
        // elements 0 and 2 of each half now give a0 a2 a4 a6 b0 b2 b4 b6.
        const Vector even = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        b = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        a = even;
    }

    IPP_INLINE static void interleave(Vector& a, Vector& b) {
        interleaveHalves(a, b);
        exchangeHalves(a, b);
    }

    IPP_INLINE static void transpose(Vector* rows) {
        IPP_UNROLL
        for (int k = 0; k < 4; ++k)
            exchangeHalves(rows[k], rows[k + 4]);
        transposeHalves(rows);
        transposeHalves(rows + 4);
    }

private:
    /// Swaps the upper half of `a` with the lower half of `b`.
    IPP_INLINE static void exchangeHalves(Vector& a, Vector& b) {
        const Vector lowerHalves = _mm256_permute2f128_ps(a, b, 0x20);
        b = _mm256_permute2f128_ps(a, b, 0x31);
        a = lowerHalves;
    }

    // These two treat each half as a vector of its own.
    IPP_INLINE static void interleaveHalves(Vector& a, Vector& b) {
        const Vector low = _mm256_unpacklo_ps(a, b);
        b = _mm256_unpackhi_ps(a, b);
        a = low;
    }

    IPP_INLINE static void transposeHalves(Vector* rows) {
        // Pairing rows 0 and 2 before 0 and 1 leaves the columns in order: row 0 becomes r00 r20
        // r01 r21, then r00 r10 r20 r30.
        interleaveHalves(rows[0], rows[2]);
        interleaveHalves(rows[1], rows[3]);
        interleaveHalves(rows[0], rows[1]);
        interleaveHalves(rows[2], rows[3]);
    }
};

}  // namespace

// Constant initialisation means that no code of this unit has to run at startup to fill the table.
constinit const Kernels kAvx2Kernels = Fft<Avx2Lanes>::kernels();

}  // namespace ipp
