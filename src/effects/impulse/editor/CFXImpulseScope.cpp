#include "effects/impulse/editor/CFXImpulseScope.h"

#include "editor/Palette.h"
#include "gui/CDrawContext.h"

namespace Moxel {
namespace {

constexpr double kLineWidth = 0.75;

/// Of the `step` frames from `position` on; a step of one or less reads between two frames.
FloatRange rangeAt(std::span<const float> samples, double position, double step) {
    const int frames = static_cast<int>(samples.size());
    const int first = std::min(static_cast<int>(position), frames - 1);
    if (step > 1.0)
        return ippsMinMax_32f(&samples[first], std::min(static_cast<int>(step), frames - first));
    const float next = samples[std::min(first + 1, frames - 1)];
    const float between = samples[first] + static_cast<float>(position - first) * (next - samples[first]);
    return {between, between};
}

}  // namespace

CFXImpulseScope::CFXImpulseScope(const CRect& rect)
    : CView(rect), columnCount(std::max(0, static_cast<int>(rect.getWidth()))), overview(columnCount) {}

void CFXImpulseScope::buildOverview(StereoSpan impulse) {
    std::vector<FloatRange> columns(columnCount);
    for (int i = 0; i < columnCount && impulse.frames() > 0; ++i) {
        const double step = static_cast<double>(impulse.frames()) / columnCount;
        const FloatRange left = rangeAt(impulse.left, i * step, step);
        const FloatRange right = rangeAt(impulse.right, i * step, step);
        columns[i] = {std::min(left.min, right.min), std::max(left.max, right.max)};
    }
    const Core::ScopedLock guard(overviewLock);
    overview.swap(columns);
    requestUpdate();
}

std::vector<FloatRange> CFXImpulseScope::getOverview() const {
    const Core::ScopedLock guard(overviewLock);
    return overview;
}

void CFXImpulseScope::draw(CDrawContext* context) {
    context->setFrameColor(kSlate200Color);
    context->setLineWidth(kLineWidth);
    const double halfHeight = size.getHeight() * 0.5;
    // Files of floats may go beyond full scale.
    const auto yOf = [&](float sample) { return size.top + halfHeight * (1.0 + std::clamp(sample, -1.0f, 1.0f)); };
    for (double x = size.left; const FloatRange& column : getOverview()) {
        context->drawLine(x, yOf(column.min), x, yOf(column.max) + 0.5);
        ++x;
    }
    setDirty(false);
}

}  // namespace Moxel
