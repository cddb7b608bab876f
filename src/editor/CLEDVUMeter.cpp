#include "editor/CLEDVUMeter.h"

#include "gui/CDrawContext.h"
#include "gui/Clock.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr float kFallFactor = 0.3f;
constexpr float kSnapDistance = 0.0001f;
constexpr uint32_t kPeakHoldMs = 1000;
constexpr float kPeakFallRangesPerMs = 0.0005f;
constexpr uint8_t kPeakAlpha = 128;
constexpr float kLargestReading = 1e6f;

/// Rises at once and falls gradually. A reading that is not finite must not stick.
float smooth(float shown, float reading) {
    reading = reading > 0.0f ? std::min(reading, kLargestReading) : 0.0f;
    shown = reading > shown ? reading : shown + (reading - shown) * kFallFactor;
    return std::abs(reading - shown) < kSnapDistance ? reading : shown;
}

}  // namespace

CLEDVUMeter::CLEDVUMeter(const CRect& rect, int channelCount, int segmentPitch, int startInset, int endInset,
                         CBitmap* left, CBitmap* right)
    : CView(rect),
      channelCount(std::min(static_cast<std::size_t>(channelCount), channels.size())),
      pitch(segmentPitch),
      startInset(startInset),
      endInset(endInset),
      segmentCount((static_cast<int>(rect.getHeight()) - startInset - endInset) / segmentPitch) {
    right = right ? right : left;
    const CRect column = CRect::fromSize(rect.left, rect.top, left->getWidth(), left->getHeight());
    channels[0] = {left, column};
    channels[1] = {right, column.movedBy({rect.getWidth() - right->getWidth(), 0.0})};
}

void CLEDVUMeter::setScale(float rangeDb, float headroomDb, float shareBelowZero) {
    range = rangeDb;
    headroom = headroomDb;
    belowZeroShare = shareBelowZero;
}

void CLEDVUMeter::setLevels(std::span<const float> values) {
    const uint32_t now = getTickCountMs();
    const float decay = updateTime ? static_cast<float>(now - *updateTime) * kPeakFallRangesPerMs * range : 1.0f;
    updateTime = now;

    bool changed = false;
    for (std::size_t i = 0; i < std::min(channelCount, values.size()); ++i) {
        MeterChannel& channel = channels[i];
        const std::pair before{channel.level, channel.peak};
        channel.smoothed = smooth(channel.smoothed, values[i]);
        channel.level = std::clamp(toLevel(channel.smoothed), 0.0f, range + headroom);
        if (channel.level >= channel.peak) {
            channel.peak = channel.level;
            channel.peakTime = now;
        } else if (now - channel.peakTime > kPeakHoldMs) {
            channel.peak = std::max(channel.peak - decay, 0.0f);
        }
        changed |= before != std::pair{channel.level, channel.peak};
    }
    if (changed)
        setDirty(true);
}

void CLEDVUMeter::draw(CDrawContext* context) {
    context->setDrawMode(kAdditiveMode);
    for (std::size_t i = 0; i < channelCount; ++i)
        drawLevelBar(context, channels[i]);
    context->setDrawMode(kNormalMode);
    setDirty(false);
}

float CLEDVUMeter::toLevel(float value) const {
    return 20.0f * std::log10(value) + range;
}

CRect CLEDVUMeter::rowsOf(const CRect& column, int from, int to) const {
    return {column.left, column.bottom - to, column.right, column.bottom - from};
}

CLEDVUMeter::Position CLEDVUMeter::positionOf(float level) const {
    const float share = level <= range
                            ? belowZeroShare * level / range
                            : belowZeroShare + std::min(1.0f, (level - range) / headroom) * (1.0f - belowZeroShare);
    const float position = static_cast<float>(segmentCount - 1) * share;
    const float whole = std::floor(position);
    return {static_cast<int>(whole), static_cast<uint8_t>((position - whole) * 255.0f)};
}

CRect CLEDVUMeter::segmentRows(const CRect& column, int segment) const {
    const int start = startInset + segment * pitch;
    return rowsOf(column, start, start + pitch - 1 + (segment == segmentCount ? endInset : 0));
}

void CLEDVUMeter::drawLevelBar(CDrawContext* context, const MeterChannel& channel) const {
    const auto light = [&](const CRect& rows, uint8_t alpha) {
        const CPoint source{0.0, std::max(rows.top - channel.column.top - 1.0, 0.0)};
        channel.bitmap->drawAlphaBlend(context, rows, source, alpha);
    };
    if (channel.level > 0.0f) {
        const auto [segment, nextAlpha] = positionOf(channel.level);
        light(rowsOf(channel.column, 0, startInset + (segment + 1) * pitch - 1), 255);
        if (nextAlpha > 0)
            light(segmentRows(channel.column, segment + 1), nextAlpha);
    }
    if (channel.peak > 0.0f) {
        const auto [segment, nextAlpha] = positionOf(channel.peak);
        light(segmentRows(channel.column, nextAlpha > 0 ? segment + 1 : segment), kPeakAlpha);
    }
}

}  // namespace Moxel
