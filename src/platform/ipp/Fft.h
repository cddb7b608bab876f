#pragma once

#include <cstdint>

// Fourier transforms of 2^order points, X[k] = sum of x[t] * exp(-2 pi i t k / N).
//
// A description is constant once initialised and may be shared; each concurrent transform needs its own work buffer.
// Transforms allocate nothing, need no aligned data and may run in place. CORE/FftSetup.h does the set-up in one call.
//
// The spectrum of N real samples is N floats in the Pack layout:
//     Re X[0],  Re X[1], Im X[1],  ...,  Re X[N/2-1], Im X[N/2-1],  Re X[N/2]

inline constexpr int kMaxFftOrder = 24;

enum class FftScaling {
    ForwardByN = 1,  ///< the forward transform is divided by N
    None = 8,        ///< forward then inverse multiplies by N
};

enum class FftHint {
    Baseline = 0,  ///< SSE2 only
    Fast = 1,      ///< the widest instructions that this processor has
};

struct RealFftSpec;
struct ComplexFftSpec;

/// Bytes that a transform needs, both from `ippsMalloc_8u`; zero for an order that is not supported.
struct FftSizes {
    int spec = 0;
    int work = 0;
};

/// The order of a transform of `length` points, a power of two.
constexpr int fftOrder(int length) {
    return length > 1 ? 1 + fftOrder(length / 2) : 0;
}

/// Real transforms have the orders 1 .. kMaxFftOrder, complex ones 0 .. kMaxFftOrder.
FftSizes ippsFFTGetSize_R_32f(int order);
FftSizes ippsFFTGetSize_C_32fc(int order);

/// Builds the description at the start of `memory`, so that `ippsFree` on the result frees all of it.
RealFftSpec* ippsFFTInit_R_32f(int order, FftScaling scaling, FftHint hint, std::uint8_t* memory);
ComplexFftSpec* ippsFFTInit_C_32fc(int order, FftScaling scaling, FftHint hint, std::uint8_t* memory);

/// N real samples to their Pack spectrum, and back.
void ippsFFTFwd_RToPack_32f(const float* src, float* dst, const RealFftSpec* spec, std::uint8_t* work);
void ippsFFTInv_PackToR_32f(const float* src, float* dst, const RealFftSpec* spec, std::uint8_t* work);

/// N complex values to their spectrum, both as 2N floats (real, imaginary, real, ...).
void ippsFFTFwd_CToC_32fc(const float* src, float* dst, const ComplexFftSpec* spec, std::uint8_t* work);

/// dst = a * b for Pack spectra of exactly n floats (n even).
void ippsMulPack_32f(const float* a, const float* b, float* dst, int n);

/// sum += a * b for Pack spectra of exactly n floats (n even), in one pass over the memory.
void ippsAddProductPack_32f(const float* a, const float* b, float* sum, int n);

/// power[k] = re^2 + im^2 of n interleaved complex values.
void ippsPowerSpectr_32fc(const float* src, float* power, int n);
