#pragma once

#include "editor/CLEDVUMeter.h"

#include <cmath>

namespace Moxel {

/// [gui] A meter whose readings are gain factors: it lights from the top down as they fall below 1.
class CLimiterGainReductionVU final : public CLEDVUMeter {
public:
    using CLEDVUMeter::CLEDVUMeter;

    CView* newCopy() const override { return new CLimiterGainReductionVU(*this); }

private:
    float toLevel(float gain) const override { return -20.0f * std::log10(gain); }

    CRect rowsOf(const CRect& column, int from, int to) const override {
        return {column.left, column.top + from, column.right, column.top + to};
    }
};

}  // namespace Moxel
