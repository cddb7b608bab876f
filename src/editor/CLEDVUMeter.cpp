#include "editor/CLEDVUMeter.h"

#include "gui/CDrawContext.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr uint8_t kPeakAlpha = 128;

}  // namespace

CLEDVUMeter::CLEDVUMeter(const CRect& rect, int channelCount, int segmentPitch, int startInset, int endInset,
                         CBitmap* left, CBitmap* right)
    : CView(rect), channelCount(std::min(static_cast<std::size_t>(channelCount), channels.size())), pitch(segmentPitch),
      startInset(startInset), endInset(endInset),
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
    for (std::size_t i = 0; i < std::min(channelCount, values.size()); ++i) {
        MeterBallistics& bar = channels[i].bar;
        const float level = toLevel(bar.smooth(values[i], MeterBallistics::Jump::Up));
        if (bar.setLevel(std::clamp(level, 0.0f, range + headroom), range))
            setDirty(true);
    }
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
    if (channel.bar.getLevel() > 0.0f) {
        const auto [segment, nextAlpha] = positionOf(channel.bar.getLevel());
        light(rowsOf(channel.column, 0, startInset + (segment + 1) * pitch - 1), 255);
        if (nextAlpha > 0)
            light(segmentRows(channel.column, segment + 1), nextAlpha);
    }
    if (channel.bar.getPeak() > 0.0f) {
        const auto [segment, nextAlpha] = positionOf(channel.bar.getPeak());
        light(segmentRows(channel.column, nextAlpha > 0 ? segment + 1 : segment), kPeakAlpha);
    }
}

}  // namespace Moxel
