/*
 * Runs a slider whose value is the handle's position from 0 to 1. Drags and wheel turns end in
 * moveTo, which places the handle at once and writes the parameter through setFromPosition. A
 * change of the parameter comes in through positionOf and sets only the value, so that draw lets
 * the handle glide there. A class with another scale must override both functions as exact
 * opposites.
 */
#include "effects/dynamics/editor/Moxel_HorizontalSlider.h"

#include "framework/ParameterProperty.h"
#include "gui/CBitmap.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr double kGlideFactor = 0.5;
constexpr double kArrivalDistance = 0.001;
constexpr float kFineWheelFactor = 0.1f;
constexpr uint8_t kEnabledAlpha = 255;
constexpr uint8_t kDisabledAlpha = 60;

}  // namespace

Moxel_HorizontalSlider::Moxel_HorizontalSlider(const CInfo& info)
    : CControl(info.size, nullptr, info.parameter ? static_cast<int32_t>(info.parameter->numericId) : info.tag,
               info.background),
      handle(info.handle), startOffset(info.startOffset), travel(info.endOffset - info.startOffset) {
    if (!info.mouseRect.isEmpty())
        setMouseableArea(info.mouseRect);
    setParameter(info.parameter);
    setEnableParameter(info.enableParameter);
    // Inside this constructor the call reaches this class's positionOf even when a derived object
    // is being built, so a derived scale has to jump again in its own constructor.
    jumpToParameter();
}

Moxel_HorizontalSlider::Moxel_HorizontalSlider(const Moxel_HorizontalSlider& other)
    : CControl(other), handle(other.handle), startOffset(other.startOffset), travel(other.travel), shown(other.shown) {
    setParameter(other.parameter);
    setEnableParameter(other.enableParameter);
    value = other.value;  // `other` may have another scale than this class
}

float Moxel_HorizontalSlider::positionOf(const ParameterProperty& source) const {
    return source.getNormalizedValue();
}

void Moxel_HorizontalSlider::setFromPosition(ParameterProperty& target, float position) const {
    target.setNormalizedValue(position);
}

void Moxel_HorizontalSlider::jumpToParameter() {
    if (parameter)
        shown = value = positionOf(*parameter);
}

void Moxel_HorizontalSlider::parameterChanged(ParameterProperty* changed) {
    if (changed != parameter)
        return CControl::parameterChanged(changed);
    value = positionOf(*parameter);
    setDirty(true);
}

CRect Moxel_HorizontalSlider::handleRect() const {
    return CRect::fromSize(size.left + startOffset + travel * shown, size.top, handle->getWidth(), handle->getHeight());
}

void Moxel_HorizontalSlider::draw(CDrawContext* context) {
    drawBackground(context, size);
    // Each redraw halves the distance: from 0 to 1 the handle shows at 0.5, 0.75, 0.875, and snaps
    // to the value once within 0.001.
    const bool moving = std::abs(value - shown) > kArrivalDistance;
    shown = moving ? shown + (value - shown) * kGlideFactor : value;
    handle->drawAlphaBlend(context, handleRect(), {}, enabled ? kEnabledAlpha : kDisabledAlpha);
    setDirty(moving);
}

void Moxel_HorizontalSlider::moveTo(double position) {
    shown = value = std::clamp(position, 0.0, 1.0);
    if (parameter)
        setFromPosition(*parameter, getValue());
    performEdit();
    updateValueReadout();
    setDirty(true);
}

CMouseEventResult Moxel_HorizontalSlider::onMouseDown(const CPoint& where, CButtonState buttons) {
    // The comparison is exact, so a left click with a modifier held is refused. The mouse area can
    // be larger than the control, hence the second test.
    if (buttons != kLeftButton || !size.pointInside(where))
        return kMouseNotHandled;
    const CRect grip = handleRect();
    // A press on the handle keeps the pointer's place on it; a press elsewhere centres the handle
    // under the pointer.
    grabOffset = grip.pointInside(where) ? where.x - grip.left : grip.getWidth() / 2.0;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult Moxel_HorizontalSlider::onMouseMoved(const CPoint& where, CButtonState buttons) {
    // This reverses handleRect. With the left edge at 234, a start offset of 2, a travel of 125
    // and a grab offset of 10, a pointer at 308.5 gives 0.5.
    if (grabOffset && (buttons & kLeftButton))
        moveTo((where.x - *grabOffset - size.left - startOffset) / travel);
    else if (handleRect().pointInside(where))
        updateValueReadout();
    else
        return kMouseNotHandled;
    return kMouseHandled;
}

CMouseEventResult Moxel_HorizontalSlider::onMouseUp(const CPoint&, CButtonState) {
    // Clearing the offset ends the drag, so one endEdit answers the beginEdit of the press and a
    // stray release ends nothing.
    if (std::exchange(grabOffset, std::nullopt))
        endEdit();
    return kMouseNotHandled;
}

bool Moxel_HorizontalSlider::onWheel(const CPoint& where, float distance, CButtonState buttons) {
    if (!mouseEnabled || !hitTest(where, buttons))
        return false;
    const float step = buttons & kShiftKey ? kFineWheelFactor * wheelIncrement : wheelIncrement;
    editOnce([&] { moveTo(value - distance * step); });
    return true;
}

}  // namespace Moxel
