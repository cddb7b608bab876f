/*
 * Keeps an on/off state and paints the matching frame of its bitmap. A press opens a host edit,
 * switches the state and reports it; the release closes the edit and, in momentary mode, first
 * switches back to off. With fading, the state is merely the goal: each draw moves `alpha` towards
 * it and leaves the control dirty until it arrives.
 */
#include "gui/controls/Moxel_ActionButton.h"

#include "framework/ParameterProperty.h"
#include "gui/CBitmap.h"
#include "gui/Clock.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr float kFadeDuration = 6.0f;  // of 60 ms each
constexpr float kPressedAlpha = 128.0f;

std::int32_t now() {
    return static_cast<std::int32_t>(getTickCountMs());
}

}  // namespace

Moxel_ActionButton::Moxel_ActionButton(const CRect& rect, ParameterProperty* parameter, CBitmap* background,
                                       std::int32_t frameHeight, bool fade, float fadeSpeed)
    : Moxel_ActionButton(rect, nullptr, 0, background, frameHeight, fade, fadeSpeed) {
    lastTick = now();
    setParameter(parameter);
    // Starts at the end of the fade that fits the state, so a new button does not fade in or out.
    alpha = state ? kOpaque : 0.0f;
}

Moxel_ActionButton::Moxel_ActionButton(const CRect& rect, CControlListener* listener, std::int32_t tag,
                                       CBitmap* background, std::int32_t frameHeight, bool fade, float fadeSpeed)
    : CControl(rect, listener, tag, background), frameHeight(frameHeight), fade(fade), fadeSpeed(fadeSpeed) {
    fitButtonRect();
}

void Moxel_ActionButton::setViewSize(const CRect& rect, bool invalidate) {
    CControl::setViewSize(rect, invalidate);
    // `buttonRect` is derived from `size` and would otherwise keep the old place for drawing and
    // clicks.
    fitButtonRect();
}

void Moxel_ActionButton::fitButtonRect() {
    buttonRect = size;
    if (const CBitmap* bitmap = getBackground()) {
        // A bitmap 80 high gives frames of 40. The result is stored, so later calls no longer
        // derive it. Without a bitmap the whole control takes clicks.
        if (frameHeight == 0)
            frameHeight = static_cast<std::int32_t>(0.5 * bitmap->getHeight());
        buttonRect.setSize({bitmap->getWidth(), static_cast<double>(frameHeight)});
    }
}

void Moxel_ActionButton::setValue(float newValue) {
    value = newValue;
    state = newValue > 0.5f;
    // Restarts the clock, so that the fade does not count the time before this change.
    lastTick = now();
    setDirty(true);
}

void Moxel_ActionButton::parameterChanged(ParameterProperty* changed) {
    state = changed->getBoolValue();
    setDirty(true);
}

void Moxel_ActionButton::switchTo(bool on) {
    const float newValue = on ? 1.0f : 0.0f;
    if (parameter)
        parameter->setValue(newValue);
    setValue(newValue);
}

CMouseEventResult Moxel_ActionButton::onMouseDown(const CPoint& where, CButtonState buttons) {
    // Such a press counts as handled but opens no edit, which is why `onMouseUp` tests
    // `isEditing`.
    if (!buttonRect.pointInside(where) || !(buttons & (kLeftButton | kRightButton)))
        return kMouseHandled;

    const SharedPointer<CView> self(this);  // the listener may run a dialog, during which the editor may close
    // Momentary mode switches on whatever the state was; toggle mode flips it.
    const bool on = mode == Mode::Momentary || !state;
    if (mode == Mode::Momentary)
        alpha = kPressedAlpha;
    beginEdit();
    performEdit();  // the host records the value from before the click as well
    switchTo(on);
    performEdit();
    notifyValueChanged();
    updateValueReadout();
    return kMouseHandled;
}

CMouseEventResult Moxel_ActionButton::onMouseUp(const CPoint&, CButtonState) {
    if (!isEditing())
        return kMouseHandled;

    const SharedPointer<CView> self(this);
    // The state may have gone off since the press, for example through `parameterChanged`; then
    // there is nothing to switch back and the edit is just closed.
    if (mode == Mode::Momentary && state) {
        switchTo(false);
        notifyValueChanged();
        performEdit();
        updateValueReadout();
    }
    endEdit();
    setDirty(true);
    return kMouseHandled;
}

CMouseEventResult Moxel_ActionButton::onMouseMoved(const CPoint&, CButtonState) {
    updateValueReadout();
    return kMouseHandled;
}

void Moxel_ActionButton::draw(CDrawContext* context) {
    if (!getBackground())
        return;
    const CPoint onFrame = frameOffset + CPoint(0.0, frameHeight);
    if (fade) {
        drawFading(context, onFrame);
    } else {
        getBackground()->draw(context, buttonRect, state ? onFrame : frameOffset);
        setDirty(false);
    }
}

void Moxel_ActionButton::drawFading(CDrawContext* context, const CPoint& onFrame) {
    // An elapsed fraction of 0.25 at a `fadeSpeed` of 2 gives 0.25 * 255 * 2 = 127.5.
    const float step = elapsedFraction(lastTick, kFadeDuration) * kOpaque * fadeSpeed;
    const float goal = state ? kOpaque : 0.0f;
    // A NaN would pass through `std::clamp` and into the cast below, so the fade jumps to its goal
    // instead.
    alpha = std::isnan(step) ? goal : std::clamp(state ? alpha + step : alpha - step, 0.0f, kOpaque);

    // The off frame goes down in full first, and the on frame is blended over it.
    getBackground()->draw(context, buttonRect, frameOffset);
    // The cast cuts, so the 0.01 lifts an alpha of 127.995 to 128; 255.01 still becomes 255.
    if (alpha > 0.0f)
        getBackground()->drawAlphaBlend(context, buttonRect, onFrame, static_cast<std::uint8_t>(alpha + 0.01f));
    setDirty(alpha != goal);
}

}  // namespace Moxel
