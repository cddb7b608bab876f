/*
 * Draws two handles and the lit bar between them, and turns mouse drags into parameter edits. Each
 * handle has a target, set when its parameter reports a change, and a shown position that follows
 * it by one step per draw; drawing and hit tests use the shown one. `dragged` is set from mouse
 * down to mouse up and tells the move handler which parameter to edit.
 */
#include "editor/CDualSlider.h"

#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"
#include "gui/CDrawContext.h"
#include "gui/CFrame.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr float kGlideFactor = 0.5f;
constexpr float kArrivalDistance = 0.001f;
constexpr double kHandleGapPixels = 15.0;

}  // namespace

// The segment count is what fits between the insets, rounded down: a track 210 pixels wide with
// insets of 5 and a pitch of 10 has 20 segments. The pitch must not be 0.
CDualSlider::CDualSlider(const CRect& rect, const CRect& track, const CRect& travel, int segmentPitch, int startInset,
                         int endInset, ParameterProperty* lowParameter, ParameterProperty* highParameter, CBitmap* bar,
                         CBitmap* handle)
    : CControl(rect),
      low{lowParameter},
      high{highParameter},
      track(track),
      travel(travel),
      pitch(segmentPitch),
      startInset(startInset),
      endInset(endInset),
      segmentCount((static_cast<int>(track.getWidth()) - startInset - endInset) / segmentPitch),
      barBitmap(bar),
      handleBitmap(handle) {
    follow(lowParameter);
    follow(highParameter);
    // Starts the handles at rest on their targets instead of gliding there from the default of 1.
    showTargets();
}

void CDualSlider::parameterChanged(ParameterProperty* changed) {
    // Both handles are checked without stopping at the first match, so one parameter may drive
    // both.
    for (Handle* handle : {&low, &high})
        if (changed == handle->parameter)
            handle->target = changed->getNormalizedValue();
    CControl::parameterChanged(changed);
    setDirty(true);
}

void CDualSlider::updateValueReadout() {
    char text[kParameterTextSize] = {};
    formatParameterPairText(low.parameter, high.parameter, text);
    showReadout(text);
}

void CDualSlider::draw(CDrawContext* context) {
    const bool moving = glide();
    drawBar(context);
    handleBitmap->draw(context, handleRect(low.shown));
    handleBitmap->draw(context, handleRect(high.shown));
    // Staying dirty while a handle moves asks for the next draw, which makes the next step of the
    // glide.
    setDirty(moving);
}

CMouseEventResult CDualSlider::onMouseDown(const CPoint& where, CButtonState buttons) {
    // Where the handles overlap, the low one is tested first and takes the press.
    for (const Handle& handle : {low, high}) {
        if (handle.parameter && handleRect(handle.shown).pointInside(where)) {
            pressPoint = where;
            dragged = handle.parameter;
            beginEditFor(dragged);
            // The position equals `pressPoint` here, so a press shows the readout and reports the
            // edit without changing the value.
            return onMouseMoved(where, buttons);
        }
    }
    return kMouseNotHandled;
}

CMouseEventResult CDualSlider::onMouseMoved(const CPoint& where, CButtonState) {
    if (!dragged)
        return kMouseNotHandled;
    if (where != pressPoint) {
        dragged->setNormalizedValue(draggedPosition(where.x));
        // Both handles jump to their targets, so a drag isn't slowed by the glide.
        showTargets();
    }
    if (CFrame* owner = getFrame())
        owner->controlDragged();
    updateValueReadout();
    performEditFor(dragged);
    return kMouseHandled;
}

CMouseEventResult CDualSlider::onMouseUp(const CPoint&, CButtonState) {
    // `dragged` is null before `endEditFor` runs, so moves from then on are not handled.
    endEditFor(std::exchange(dragged, nullptr));
    return kMouseHandled;
}

void CDualSlider::showTargets() {
    low.shown = low.target;
    high.shown = high.target;
}

bool CDualSlider::glide() {
    bool moving = false;
    for (Handle* handle : {&low, &high}) {
        // Half of the remaining distance goes with each call. From 0 to 1 the shown value runs
        // 0.5, 0.75, 0.875 and so on; after ten calls about 0.00098 is left, which counts as
        // arrived, and `showTargets` removes the rest.
        handle->shown += (handle->target - handle->shown) * kGlideFactor;
        moving |= std::abs(handle->target - handle->shown) > kArrivalDistance;
    }
    if (!moving)
        showTargets();
    return moving;
}

CRect CDualSlider::handleRect(float position) const {
    const double width = handleBitmap->getWidth();
    return CRect::fromSize(travel.left + position * travel.getWidth() - width / 2.0, travel.top, width,
                           handleBitmap->getHeight());
}

float CDualSlider::draggedPosition(double x) const {
    const auto position = static_cast<float>((x - travel.left) / travel.getWidth());
    const auto gap = static_cast<float>(kHandleGapPixels / travel.getWidth());
    // The handle stops 15 pixels short of the other one's shown position. With a travel of 150
    // pixels the gap is 0.1, so with the high handle at 0.5 the low one gets no further than 0.4.
    return dragged == low.parameter ? std::min(position, high.shown - gap) : std::max(position, low.shown + gap);
}

void CDualSlider::drawBar(CDrawContext* context) const {
    const auto light = [&](int from, int to, int alpha) {
        // The offset into the picture equals the offset on the track, so each lit piece shows its
        // own part of the bar.
        barBitmap->drawAlphaBlend(context, {track.left + from, track.top, track.left + to, track.bottom},
                                  CPoint(from, 0.0), static_cast<uint8_t>(alpha));
    };
    const auto split = [&](float position) {
        // Splits a position into a whole segment and how far it reaches into it, as 0 .. 255. With
        // 20 segments, 0.325 is 6.5 segments: segment 6, cover 127. The low end is then lit with
        // 255 - 127 = 128, the high end with 127.
        const float segments = position * static_cast<float>(segmentCount);
        return std::pair{static_cast<int>(segments), static_cast<int>((segments - std::floor(segments)) * 255.0f)};
    };
    const auto [lowSegment, lowCover] = split(low.shown);
    const auto [highSegment, highCover] = split(high.shown);
    const int lowStart = startInset + lowSegment * pitch;
    const int highStart = startInset + highSegment * pitch;

    // The segment under each handle is lit as far as it lies inside the range.
    context->setDrawMode(kAdditiveMode);
    // In segment 0 the light starts at the track's edge, so the start inset is lit too.
    light(lowSegment == 0 ? 0 : lowStart, lowStart + pitch - 1, 255 - lowCover);
    light(lowStart + pitch, highStart - 1, 255);
    // At position 1 the segment equals `segmentCount` and the cover is 0. The end inset is then
    // added to the width, and the 0 is replaced by full light.
    light(highStart, highStart + pitch - 1 + (highSegment == segmentCount ? endInset : 0),
          highCover == 0 ? 255 : highCover);
    // Back to normal before `draw` goes on to the handles, which would otherwise be added to the
    // picture beneath them.
    context->setDrawMode(kNormalMode);
}

}  // namespace Moxel
