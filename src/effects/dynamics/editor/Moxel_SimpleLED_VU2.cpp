/*
 * Turns linear readings into one or two LED bars. setLevels smooths each reading, converts it to
 * decibels within the range and hands it to the channel's ballistics, asking for a redraw only if
 * a bar changed. draw then adds pieces of the lit picture, the level first and the held peak after
 * it. Distances are counted from the edge where a bar starts, and light alone turns them into view
 * coordinates.
 */
#include "effects/dynamics/editor/Moxel_SimpleLED_VU2.h"

#include "gui/CDrawContext.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr uint8_t kFullAlpha = 255;
constexpr uint8_t kPeakAlpha = 128;

}  // namespace

Moxel_SimpleLED_VU2::Moxel_SimpleLED_VU2(const CRect& rect, int channelCount, Orientation orientation, int pitch,
                                         int startMargin, int endMargin, CBitmap* leds)
    : CView(rect), leds(leds), orientation(orientation), pitch(pitch), startMargin(startMargin), endMargin(endMargin) {
    const double extent = isVertical() ? rect.getHeight() : rect.getWidth();
    // Only whole segments count: 183 pixels with margins of 2 and 1 and a pitch of 4 hold 45.
    segmentCount = (static_cast<int>(extent) - startMargin - endMargin) / pitch;

    // A gain factor of 1 means no reduction, so that is the dark state of a reduction bar, as 0 is
    // for a level.
    const MeterBallistics dark(showsReduction() ? 1.0f : 0.0f);
    const CRect first = CRect::fromSize(rect.left, rect.top, leds->getWidth(), leds->getHeight());
    // The second bar lies flush with the opposite edge: the right one for vertical bars, the
    // bottom one for horizontal bars.
    const CPoint toFarEdge = isVertical() ? CPoint(rect.right - first.right, 0) : CPoint(0, rect.bottom - first.bottom);
    channels.push_back({first, dark});
    if (channelCount > 1)
        channels.push_back({first.movedBy(toFarEdge), dark});
}

void Moxel_SimpleLED_VU2::setLevels(std::span<const float> levels) {
    const auto jump = showsReduction() ? MeterBallistics::Jump::Down : MeterBallistics::Jump::Up;
    bool changed = false;
    for (std::size_t i = 0; i < std::min(channels.size(), levels.size()); ++i) {
        MeterBallistics& bar = channels[i].bar;
        // A smoothed value of 0 has a logarithm of minus infinity, which the clamp turns into 0.
        // With a range of 24, a gain of 0.5 gives a position near 18, shown as 6 dB of reduction.
        const float position = std::clamp(20.0f * std::log10(bar.smooth(levels[i], jump)) + range, 0.0f, range);
        changed |= bar.setLevel(showsReduction() ? range - position : position, range);
    }
    if (!changed)
        return;
    setDirty(true);
    if (linkedView)
        linkedView->setDirty(true);
}

void Moxel_SimpleLED_VU2::draw(CDrawContext* context) {
    context->setDrawMode(kAdditiveMode);
    for (const Channel& channel : channels)
        drawBar(context, channel);
    context->setDrawMode(kNormalMode);
    setDirty(false);
}

Moxel_SimpleLED_VU2::Segments Moxel_SimpleLED_VU2::segmentsFor(float decibels) const {
    // With 45 segments over 90 dB, 31 dB is 15.5 segments: 15 whole ones and an alpha of 127.
    const float count = static_cast<float>(segmentCount) * (decibels / range);
    const float whole = std::floor(count);
    return {static_cast<int>(whole), static_cast<uint8_t>((count - whole) * kFullAlpha)};
}

void Moxel_SimpleLED_VU2::drawBar(CDrawContext* context, const Channel& channel) const {
    const auto startOf = [&](int segment) { return startMargin + segment * pitch; };
    const auto widthOf = [&](int segment) { return pitch + (segment == segmentCount ? endMargin : 0); };
    const auto lightSegment = [&](int segment, int from, uint8_t alpha) {
        light(context, channel.rect, from, from + widthOf(segment), alpha);
    };

    if (channel.bar.getLevel() > 0.0f) {
        const auto [last, nextAlpha] = segmentsFor(channel.bar.getLevel());
        // Segments are numbered from 0, so a level just above 0 already lights the first one
        // fully. At full range the end lies beyond the bar, and light cuts it off.
        light(context, channel.rect, 0, startOf(last) + widthOf(last), kFullAlpha);
        if (nextAlpha > 0)
            lightSegment(last + 1, last == 0 ? pitch : startOf(last + 1), nextAlpha);
    }
    if (channel.bar.getPeak() > 0.0f) {
        const auto [whole, restAlpha] = segmentsFor(channel.bar.getPeak());
        // A peak within a segment moves up to the next, so 15.5 marks segment 16.
        const int segment = restAlpha > 0 ? whole + 1 : whole;
        lightSegment(segment, segment == 0 ? 0 : startOf(segment), kPeakAlpha);
    }
}

void Moxel_SimpleLED_VU2::light(CDrawContext* context, const CRect& bar, int from, int to, uint8_t alpha) const {
    CRect area = isVertical()                           ? CRect(bar.left, bar.top + from, bar.right, bar.top + to)
                 : orientation == Orientation::FromLeft ? CRect(bar.left + from, bar.top, bar.left + to, bar.bottom)
                                                        : CRect(bar.right - to, bar.top, bar.right - from, bar.bottom);
    area.intersectWith(bar);
    if (area.isEmpty())
        return;
    area.right -= 1.0;  // drawAlphaBlend includes this column
    // The offset takes the same area out of the picture, so each piece shows the LEDs that belong
    // at its place.
    leds->drawAlphaBlend(context, area, area.getTopLeft() - bar.getTopLeft(), alpha);
}

}  // namespace Moxel
