#pragma once

#include <cstddef>

/// What CPUID leaf 1 reports.
struct ProcessorFeatures {
    bool mmx = false;
    bool fxsr = false;
    bool sse = false;
    bool sse3 = false;
    bool ssse3 = false;
    bool sse41 = false;
    bool sse42 = false;
    bool vectorPathEnabled = false;  ///< never on: summing four values at a time would round differently

    bool mayUseVectorPath(size_t valueCount) const { return vectorPathEnabled && valueCount > 3; }
};

/// [any]
const ProcessorFeatures& getProcessorFeatures();
