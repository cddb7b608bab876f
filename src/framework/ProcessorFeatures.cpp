/*
 * Asks the processor for its feature bits on the first call and hands out the same stored answer
 * afterwards.
 */
#include "framework/ProcessorFeatures.h"

#include <cpuid.h>

namespace {

ProcessorFeatures detect() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Zero means that the leaf is not supported; every feature then stays false.
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
        return {};
    return {.mmx = (edx & bit_MMX) != 0,
            .fxsr = (edx & bit_FXSAVE) != 0,
            .sse = (edx & bit_SSE) != 0,
            .sse3 = (ecx & bit_SSE3) != 0,
            .ssse3 = (ecx & bit_SSSE3) != 0,
            .sse41 = (ecx & bit_SSE4_1) != 0,
            .sse42 = (ecx & bit_SSE4_2) != 0};
}

}  // namespace

const ProcessorFeatures& getProcessorFeatures() {
    static const ProcessorFeatures features = detect();
    return features;
}
