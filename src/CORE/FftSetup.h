#pragma once

#include "platform/ipp/Fft.h"
#include "platform/ipp/Memory.h"

/// Sets up a real FFT of 2^order points: its description and the zeroed work buffer that every transform call takes.
/// Allocates, so call it when the length changes, never per block. On failure both are null and the result is false.
bool createRealFftSpec(IppPtr<RealFftSpec>& spec, int order, FftScaling scaling, FftHint hint,
                       IppPtr<std::uint8_t>& work);

/// The same for the FFT of 2^order interleaved complex values.
bool createComplexFftSpec(IppPtr<ComplexFftSpec>& spec, int order, FftScaling scaling, FftHint hint,
                          IppPtr<std::uint8_t>& work);
