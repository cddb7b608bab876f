/*
 * Turns mouse, wheel and key input into a knob's value, and that value into a handle position.
 * `fitAnglesToRange` derives a linear map between angle and value, which `valueToPoint` uses for
 * drawing and `valueFromPoint` for circular dragging. A press opens the edit, `onMouseMoved`
 * changes the value in linear or circular mode, and the release closes the edit; wheel and keys go
 * through `nudge` instead. These paths notify the listener and do not call `storeValue`, whereas
 * the reset gesture does, through `checkDefaultValue`.
 */
#include "gui/controls/CKnob.h"

#include "gui/CBitmap.h"
#include "gui/CDrawContext.h"
#include "gui/CFrame.h"

#include <cmath>
#include <numbers>

namespace Moxel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kFullTurn = 2.0f * kPi;
constexpr float kFineNudge = 0.1f;

/// +1 or -1 for an arrow key, otherwise 0.
float directionOf(const KeyCode& key) {
    switch (key.virtualKey) {
    case kKeyUp:
    case kKeyRight:
        return 1.0f;
    case kKeyDown:
    case kKeyLeft:
        return -1.0f;
    default:
        return 0.0f;
    }
}

}  // namespace

// The default sweep starts at 225 degrees, lower left, and runs 270 degrees clockwise to the lower
// right, which leaves a dead zone of 90 degrees at the bottom.
CKnob::CKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background, CBitmap* handle,
             const CPoint& offset)
    : CControl(rect, listener, tag, background), offset(offset), startAngle(1.25f * kPi), rangeAngle(-1.5f * kPi),
      radius(static_cast<float>(rect.getWidth() * 0.5)) {
    setHandleBitmap(handle);
    fitAnglesToRange();
    setWantsFocus(true);
}

CKnob::CKnob(const CKnob& other) = default;
CKnob::~CKnob() = default;

void CKnob::setStartAngle(float angle) {
    startAngle = angle;
    fitAnglesToRange();
}

void CKnob::setRangeAngle(float angle) {
    rangeAngle = angle;
    fitAnglesToRange();
}

// With the range 0..1 and the default angles, one radian is worth about -0.212 and angle zero
// stands for 0.833. Set the range before the angles, since `setMin` and `setMax` leave both
// results as they are. The sweep is a divisor and must not be zero.
void CKnob::fitAnglesToRange() {
    valuePerRadian = (maxValue - minValue) / rangeAngle;
    valueAtZeroAngle = minValue - valuePerRadian * startAngle;
    setDirty(true);
}

CPoint CKnob::valueToPoint() const {
    // The default map puts 0.5 at a quarter turn, the top. A knob 40 wide with an inset of 3 then
    // has its handle at (20.5, 3.5); the sine is subtracted because y grows downwards.
    const auto angle = static_cast<float>((value - valueAtZeroAngle) / valuePerRadian);
    const float centre = 0.5f + radius;
    const float reach = radius - static_cast<float>(inset);
    return {centre + std::cos(angle) * reach, centre - std::sin(angle) * reach};
}

float CKnob::valueFromPoint(const CPoint& point) const {
    const float angle = std::atan2(radius - static_cast<float>(point.y), static_cast<float>(point.x) - radius);
    // Measured from the middle of the sweep, the two halves of the dead zone lie just beyond its two ends.
    const float fromMiddle = std::remainder(angle - (startAngle + 0.5f * rangeAngle), kFullTurn);
    // Just right of the bottom the default sweep gives a share of about 1.17, hence the maximum,
    // and just left of it about -0.17, hence the minimum.
    const float share = 0.5f + fromMiddle / rangeAngle;
    if (share >= 1.0f)
        return maxValue;
    if (share <= 0.0f)
        return minValue;
    // The product of the two angle terms is the value range, so both forms describe the same line,
    // one measured from each end.
    return rangeAngle < 0.0f ? maxValue + (share - 1.0f) * rangeAngle * valuePerRadian
                             : minValue + share * rangeAngle * valuePerRadian;
}

void CKnob::setColorShadowHandle(CColor color) {
    colorShadowHandle = color;
    setDirty(true);
}

void CKnob::setColorHandle(CColor color) {
    colorHandle = color;
    setDirty(true);
}

void CKnob::setHandleBitmap(CBitmap* bitmap) {
    handleBitmap = bitmap;
    // A bitmap 10 wide gives 5 + 2.5, cut to an inset of 7. A null bitmap leaves the inset alone.
    if (bitmap)
        inset = static_cast<std::int32_t>(0.5 * bitmap->getWidth() + 2.5);
}

void CKnob::draw(CDrawContext* context) {
    drawBackground(context, size, offset);
    drawHandle(context);
    setDirty(false);
}

void CKnob::drawHandle(CDrawContext* context) {
    const CPoint tip = size.getTopLeft() + valueToPoint();
    if (handleBitmap) {
        const double width = handleBitmap->getWidth();
        const double height = handleBitmap->getHeight();
        handleBitmap->drawTransparent(context,
                                      CRect::fromSize(tip.x - 0.5 * width, tip.y - 0.5 * height, width, height));
        return;
    }
    const auto drawPointer = [&](CColor color, const CPoint& shift) {
        context->setFrameColor(color);
        context->moveTo(tip + shift);
        context->lineTo(size.getCenter() + shift);
    };
    // The shadow goes first so that the handle line lies on top where they cross.
    drawPointer(colorShadowHandle, {-1.0, 0.0});
    drawPointer(colorHandle, {0.0, -1.0});
}

CMouseEventResult CKnob::onMouseDown(const CPoint& where, CButtonState buttons) {
    if (checkDefaultValue(buttons)) {
        setDirty(true);
        return kMouseHandledNoTracking;
    }
    beginEdit();
    drag.begin(where, getValue());
    modeLinear = (buttons & kAltKey) && (buttons & kLeftButton);
    if (!modeLinear) {
        // Starting from the pointed value makes the first step of `dragInCircle` zero, so a press
        // far from the old value is not taken for a leap across the dead zone.
        lastCircularValue = valueFromPoint(where - size.getTopLeft());
        drag.lastPoint = {-1.0, -1.0};  // the press itself turns the knob
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKnob::onMouseMoved(const CPoint& where, CButtonState buttons) {
    // The exchange records the position and drops a repeated one. It is reached only during an
    // edit with the left button down.
    if (!isEditing() || !(buttons & kLeftButton) || std::exchange(drag.lastPoint, where) == where)
        return kMouseHandled;
    if (modeLinear) {
        // Taken from the press and not from the last move: going from (10, 50) to (13, 40) counts
        // 10 up plus 3 right, 13 in all.
        const double upAndRight = (drag.firstPoint.y - where.y) + (where.x - drag.firstPoint.x);
        value = drag.valueAt(upAndRight, valuePerPixel(ValueDrag::kDefaultRangePixels, buttons & kShiftKey));
        bounceValue();
    } else {
        dragInCircle(where);
    }
    // This must precede `setDirty(true)`, which overwrites `oldValue` with a number that differs
    // from the value.
    if (value != oldValue)
        notifyValueChanged();
    if (isDirty())
        setDirty(true);
    return kMouseHandled;
}

void CKnob::dragInCircle(const CPoint& where) {
    // A leap of more than half the range means that the pointer crossed the dead zone: stay at the end it came from.
    const float pointedAt = valueFromPoint(where - size.getTopLeft());
    const float halfRange = (maxValue - minValue) * 0.5f;
    // In the range 0..1, going from 0.95 across the bottom to 0.02 is a leap of 0.93 and gives 1.
    // `lastCircularValue` stays at 0.95, so the knob holds there until the pointer is back above
    // 0.45.
    if (lastCircularValue - pointedAt > halfRange)
        value = maxValue;
    else if (pointedAt - lastCircularValue > halfRange)
        value = minValue;
    else
        value = lastCircularValue = pointedAt;
}

float CKnob::valuePerPixel(float rangePixels, bool fine) const {
    return (maxValue - minValue) / (fine ? rangePixels * zoomFactor : rangePixels);
}

CMouseEventResult CKnob::onMouseUp(const CPoint&, CButtonState) {
    // A press that reset the value has already closed its edit.
    if (isEditing())
        endEdit();
    return kMouseHandled;
}

bool CKnob::onWheel(const CPoint&, float distance, CButtonState buttons) {
    if (!mouseEnabled)
        return false;
    nudge(distance, buttons & kShiftKey ? kFineNudge * wheelIncrement : wheelIncrement);
    return true;
}

int CKnob::onKeyDown(const KeyCode& key) {
    const float direction = directionOf(key);
    // Tab also stops at knobs that are hidden or disabled.
    if (direction == 0.0f || !enabled || !isVisible() || !getFrame() || getFrame()->getFocusView() != this)
        return kKeyNotUsed;
    nudge(direction, key.modifiers & kShiftModifier ? kFineNudge * wheelIncrement : wheelIncrement);
    return kKeyUsed;
}

void CKnob::nudge(float notches, float increment) {
    value += notches * increment;
    bounceValue();
    // At an end of the range the clamp cancels the step, so a knob already drawn there opens no
    // edit. During a drag the step joins the open gesture.
    if (isDirty() && listener)
        editOnce([this] { notifyValueChanged(); });
    setDirty(true);
}

}  // namespace Moxel
