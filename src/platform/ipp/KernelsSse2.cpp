/*
 * Supplies the four-float vector operations for the shared Fft template and publishes two kernel
 * tables, one built on them and one on the scalar lanes. A register here has no separate halves,
 * so each reordering takes a single round of shuffles. Both tables are constant-initialised and
 * can be read during static initialisation.
 */
#include "platform/ipp/FftKernels.h"

#include <xmmintrin.h>

namespace ipp {
namespace {

struct Sse2Lanes {
    using Vector = __m128;
    static constexpr int kCount = 4;

    IPP_INLINE static Vector load(const float* p) { return _mm_loadu_ps(p); }
    IPP_INLINE static void store(float* p, Vector v) { _mm_storeu_ps(p, v); }
    IPP_INLINE static Vector broadcast(float value) { return _mm_set1_ps(value); }
    IPP_INLINE static Vector reverse(Vector v) { return __builtin_shufflevector(v, v, 3, 2, 1, 0); }

    IPP_INLINE static void deinterleave(Vector& a, Vector& b) {
        // Indices 0 to 3 name elements of a and 4 to 7 those of b, so this yields a0 a2 b0 b2. The
        // result waits in a temporary because the next line still needs the old a.
        const Vector even = __builtin_shufflevector(a, b, 0, 2, 4, 6);
        b = __builtin_shufflevector(a, b, 1, 3, 5, 7);
        a = even;
    }

    IPP_INLINE static void interleave(Vector& a, Vector& b) {
        const Vector low = _mm_unpacklo_ps(a, b);
        b = _mm_unpackhi_ps(a, b);
        a = low;
    }

    IPP_INLINE static void transpose(Vector* rows) { _MM_TRANSPOSE4_PS(rows[0], rows[1], rows[2], rows[3]); }
};

}  // namespace

constinit const Kernels kScalarKernels = Fft<ScalarLanes>::kernels();
constinit const Kernels kSse2Kernels = Fft<Sse2Lanes>::kernels();

}  // namespace ipp
