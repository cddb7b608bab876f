/*
 * Sets up and runs Fourier transforms in memory that the caller provides. The caller asks for the
 * sizes, has a plan and its tables built in the first block, and passes that plan with a work
 * buffer to each transform, which forwards to the kernels chosen for the plan. The tables depend
 * on the lane count of those kernels, so a finished plan cannot be switched to others. Products of
 * spectra need no plan and take the widest kernels.
 */
#include "platform/ipp/Fft.h"

#include "platform/ipp/FftPlan.h"
#include "platform/ipp/Memory.h"

#include <cmath>
#include <limits>
#include <new>
#include <numbers>

// The alignment makes the size a multiple of kIppAlignment, so tables placed right behind an
// aligned description are aligned too.
struct alignas(kIppAlignment) RealFftSpec : ipp::FftPlan {};
struct alignas(kIppAlignment) ComplexFftSpec : ipp::FftPlan {};

namespace {

using namespace ipp;

const Kernels& widestKernels() {
    return __builtin_cpu_supports("avx2") ? kAvx2Kernels : kSse2Kernels;
}

// Falls back to narrower vectors for short transforms, as a kernel needs lanes * lanes points:
// four lanes want at least 16.
const Kernels& chooseKernels(int points, FftHint hint) {
    for (const Kernels* kernels : {hint == FftHint::Fast ? &widestKernels() : &kSse2Kernels, &kSse2Kernels})
        if (points >= kernels->lanes * kernels->lanes)
            return *kernels;
    return kScalarKernels;
}

/// Where the column transforms leave row k of `span`.
int digitReversed(int k, int span) {
    // Each split by four sorts the rows by k % 4 first: in a span of 16, row 6 goes to 2 * 4 + 1 =
    // 9.
    return span <= kLongestLeaf ? k : k % 4 * (span / 4) + digitReversed(k / 4, span / 4);
}

/// Appends exp(-2 pi i k / n) for `count` values of k, `step` apart: the real parts, then the imaginary parts.
void appendRoots(float*& table, int n, int first, int step, int count) {
    for (int i = 0; i < count; ++i) {
        const double angle = -2.0 * std::numbers::pi * (first + i * step) / n;
        table[i] = static_cast<float>(std::cos(angle));
        table[i + count] = static_cast<float>(std::sin(angle));
    }
    table += 2 * count;
}

FftSizes sizesFor(int points) {
    // Per point at most: two floats of row twiddles, one of real twiddles, two of column twiddles, one row position.
    constexpr int kBytesPerPoint = 5 * sizeof(float) + sizeof(int);
    // At 2^24 points the tables take 24 * 2^24 bytes, about 403 million, which must still fit an
    // int.
    static_assert(kBytesPerPoint < std::numeric_limits<int>::max() >> kMaxFftOrder);
    return {static_cast<int>(sizeof(RealFftSpec)) + points * kBytesPerPoint,
            kWorkArrays * (points + kWorkGap) * static_cast<int>(sizeof(float))};
}

/// Builds the plan with its tables right behind it.
template <typename Spec>
Spec* buildPlan(int points, int length, FftScaling scaling, FftHint hint, std::uint8_t* memory) {
    auto* plan = new (memory) Spec{};
    plan->kernels = &chooseKernels(points, hint);
    plan->points = points;
    plan->forwardScale = scaling == FftScaling::ForwardByN ? 1.0f / static_cast<float>(length) : 1.0f;

    const int lanes = plan->kernels->lanes;
    const int rows = points / lanes;
    auto* table = reinterpret_cast<float*>(memory + sizeof(Spec));

    // The tables are written in one run through a shared cursor, with the ints last. The kernels
    // step through each table in the order used here, so both sides must change together.
    plan->rowTwiddles = table;
    for (int row = 0; row < rows; ++row)
        appendRoots(table, points, 0, row, lanes);

    plan->realTwiddles = table;
    // Only a real transform has length > points and needs these roots to untangle its spectrum.
    if (length > points)
        for (int k = 1; k <= points / 2; k += lanes)
            appendRoots(table, length, k, 1, lanes);

    plan->columnTwiddles = table;
    for (int span = rows; span > kLongestLeaf; span /= 4)
        for (int j = 0; j < span / 4; ++j)
            for (int power = 1; power <= 3; ++power)
                appendRoots(table, span, j * power, 0, 1);

    auto* positions = reinterpret_cast<int*>(table);
    for (int row = 0; row < rows; ++row)
        positions[row] = digitReversed(row, rows) * lanes;
    plan->rowPositions = positions;
    return plan;
}

}  // namespace

FftSizes ippsFFTGetSize_R_32f(int order) {
    return order >= 1 && order <= kMaxFftOrder ? sizesFor(1 << (order - 1)) : FftSizes{};
}

FftSizes ippsFFTGetSize_C_32fc(int order) {
    return order >= 0 && order <= kMaxFftOrder ? sizesFor(1 << order) : FftSizes{};
}

RealFftSpec* ippsFFTInit_R_32f(int order, FftScaling scaling, FftHint hint, std::uint8_t* memory) {
    // The order must be one that ippsFFTGetSize_R_32f accepts: 0 would shift by -1.
    return buildPlan<RealFftSpec>(1 << (order - 1), 1 << order, scaling, hint, memory);
}

ComplexFftSpec* ippsFFTInit_C_32fc(int order, FftScaling scaling, FftHint hint, std::uint8_t* memory) {
    return buildPlan<ComplexFftSpec>(1 << order, 1 << order, scaling, hint, memory);
}

void ippsFFTFwd_RToPack_32f(const float* src, float* dst, const RealFftSpec* spec, std::uint8_t* work) {
    spec->kernels->forwardReal(*spec, src, dst, reinterpret_cast<float*>(work));
}

void ippsFFTInv_PackToR_32f(const float* src, float* dst, const RealFftSpec* spec, std::uint8_t* work) {
    spec->kernels->inverseReal(*spec, src, dst, reinterpret_cast<float*>(work));
}

void ippsFFTFwd_CToC_32fc(const float* src, float* dst, const ComplexFftSpec* spec, std::uint8_t* work) {
    spec->kernels->forwardComplex(*spec, src, dst, reinterpret_cast<float*>(work));
}

void ippsMulPack_32f(const float* a, const float* b, float* dst, int n) {
    if (n < 2)
        return;
    dst[0] = a[0] * b[0];
    // The first and last floats are purely real bins; with n = 8 the six between them are three
    // complex ones.
    widestKernels().multiply(a + 1, b + 1, dst + 1, n / 2 - 1);
    dst[n - 1] = a[n - 1] * b[n - 1];
}

void ippsAddProductPack_32f(const float* a, const float* b, float* sum, int n) {
    if (n < 2)
        return;
    sum[0] += a[0] * b[0];
    widestKernels().multiplyAdd(a + 1, b + 1, sum + 1, n / 2 - 1);
    sum[n - 1] += a[n - 1] * b[n - 1];
}

void ippsPowerSpectr_32fc(const float* src, float* power, int n) {
    for (int k = 0; k < n; ++k)
        power[k] = src[2 * k] * src[2 * k] + src[2 * k + 1] * src[2 * k + 1];
}
