/*
 * Sets up IPP transforms, real or complex. Both functions ask for the buffer sizes of the order
 * and hand createSpec an initialiser bound to their arguments; createSpec allocates, zeroes the
 * work buffer and runs it.
 */
#include "CORE/FftSetup.h"

#include <algorithm>

namespace {

template <typename Spec, typename Init>
bool createSpec(IppPtr<Spec>& spec, IppPtr<std::uint8_t>& work, FftSizes sizes, Init init) {
    spec.reset();
    work.reset(ippsMalloc_8u(sizes.work));
    // Skipped when the work buffer is missing, so the one test below covers both allocations.
    std::uint8_t* memory = work ? ippsMalloc_8u(sizes.spec) : nullptr;
    if (!memory) {
        work.reset();
        return false;
    }
    std::fill_n(work.get(), sizes.work, std::uint8_t{0});
    // The spec owns the pointer that the initialiser returns.
    spec.reset(init(memory));
    return true;
}

}  // namespace

bool createRealFftSpec(IppPtr<RealFftSpec>& spec, int order, FftScaling scaling, FftHint hint,
                       IppPtr<std::uint8_t>& work) {
    return createSpec(spec, work, ippsFFTGetSize_R_32f(order),
                      [=](std::uint8_t* memory) { return ippsFFTInit_R_32f(order, scaling, hint, memory); });
}

bool createComplexFftSpec(IppPtr<ComplexFftSpec>& spec, int order, FftScaling scaling, FftHint hint,
                          IppPtr<std::uint8_t>& work) {
    return createSpec(spec, work, ippsFFTGetSize_C_32fc(order),
                      [=](std::uint8_t* memory) { return ippsFFTInit_C_32fc(order, scaling, hint, memory); });
}
