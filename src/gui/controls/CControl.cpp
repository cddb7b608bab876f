/*
 * Carries one value between the user, a parameter, the host and a listener. `storeValue` passes
 * the value to the parameter and then, through the frame, to the host, while `notifyValueChanged`
 * tells the listener. The `editing` flag is shared by the edit methods: `beginHostEdit` and
 * `endHostEdit` switch it, and `editOnce` and `setParameter` read it to learn whether a gesture is
 * open. A separate pair of switch parameters drives visibility and enabling through
 * `parameterChanged`.
 */
#include "gui/controls/CControl.h"

#include "CORE/Strings.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"
#include "gui/CFrame.h"

#include <array>

namespace Moxel {

CControl::CControl(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background)
    : ParameterFollower(rect), listener(listener), tag(tag) {
    setBackground(background);
}

// User data, background offset and the editing flag also start from their defaults, so a copy made
// during a gesture is not itself in one.
CControl::CControl(const CControl& other)
    : ParameterFollower(other), listener(other.listener), tag(other.tag), value(other.value), oldValue(other.oldValue),
      defaultValue(other.defaultValue), minValue(other.minValue), maxValue(other.maxValue),
      wheelIncrement(other.wheelIncrement) {}

float CControl::getDefaultValue() const {
    return parameter ? parameter->getDefaultNormalized() : defaultValue;
}

void CControl::bounceValue() {
    if (value > maxValue)
        value = maxValue;
    else if (value < minValue)
        value = minValue;
}

// True means that the press is used up; `CKnob::onMouseDown` then starts no drag.
bool CControl::checkDefaultValue(CButtonState buttons) {
    if (!isResetGesture(buttons))
        return false;
    editOnce([this] {
        // The parameter is stored before the listener hears of the change, so a listener that
        // reads the parameter finds the new value.
        value = getDefaultValue();
        storeValue();
        notifyValueChanged();
    });
    return true;
}

void CControl::setParameter(ParameterProperty* newParameter) {
    // Decided up front, because `endHostEdit` clears `editing`. The old edit has to be closed
    // while `parameter` still points to the old one.
    const bool moveGesture = editing && newParameter != parameter;
    if (moveGesture)
        endHostEdit();
    rebind(parameter, newParameter);
    if (moveGesture)
        beginHostEdit();
}

void CControl::setVisibilityParameter(ParameterProperty* switchParameter) {
    rebind(visibilityParameter, switchParameter);
}

void CControl::setEnableParameter(ParameterProperty* switchParameter) {
    rebind(enableParameter, switchParameter);
}

void CControl::rebind(ParameterProperty*& role, ParameterProperty* newParameter) {
    // The role holds the new pointer before `follow` runs, since `parameterChanged` recognises a
    // parameter by comparing it with the roles.
    unfollow(std::exchange(role, newParameter));
    follow(newParameter);
}

void CControl::parameterChanged(ParameterProperty* changed) {
    if (!changed)
        return;
    if (changed == visibilityParameter)
        setVisible(changed->getBoolValue());
    // Not an else branch: one parameter may serve as both switches.
    if (changed == enableParameter)
        setEnabled(changed->getBoolValue());
}

bool CControl::hasTextParameter() const {
    return parameter && parameter->getDisplayType() == DisplayType::Text;
}

void CControl::beginEdit() {
    if (listener)
        listener->onBeginEdit(this);
    takeFocus();
    beginHostEdit();
}

void CControl::endEdit() {
    endHostEdit();
    if (listener)
        listener->onEndEdit(this);
}

void CControl::beginHostEdit() {
    // Set even without a frame or parameter, so that `isEditing` follows the user's gesture and
    // not the host's edit.
    editing = true;
    if (getFrame() && parameter)
        getFrame()->beginEdit(parameter);
}

void CControl::endHostEdit() {
    editing = false;
    endEditFor(parameter);
}

void CControl::beginEditFor(ParameterProperty* edited) {
    if (!edited)
        return;
    takeFocus();
    if (getFrame())
        getFrame()->beginEdit(edited);
}

void CControl::performEditFor(ParameterProperty* edited) {
    if (getFrame() && edited)
        getFrame()->performEdit(edited);
}

void CControl::endEditFor(ParameterProperty* edited) {
    if (getFrame() && edited)
        getFrame()->endEdit(edited);
}

void CControl::takeFocus() {
    // A frame never learns that a view outside its tree has gone, so it must not keep a pointer to one.
    if (getFrame())
        getFrame()->setFocusView(isAttached() ? this : nullptr);
}

void CControl::storeValue() {
    if (parameter)
        parameter->setNormalizedValue(getValue());
    performEdit();
}

void CControl::notifyValueChanged() {
    if (listener)
        listener->valueChanged(this);
}

void CControl::updateValueReadout() {
    if (!enabled || !getFrame())
        return;
    std::array<char, 128> text{};
    if (hasTextParameter())
        copyText(text, parameter->getText());
    else
        formatParameterText(parameter, text, /*valueOnly=*/false, /*withUnit=*/true, /*withDecimals=*/true);
    showReadout(text.data());
}

void CControl::showReadout(const char* text) {
    if (getFrame())
        getFrame()->setReadoutText(text);
}

void CControl::setDirty(bool needsDrawing) {
    CView::setDirty(needsDrawing);
    // `isDirty` compares `value` with `oldValue`, so a redraw is forced by recording a number that
    // differs: a value of 0.5 records -1, and a value of -1 records 0.
    const float anotherValue = value == -1.0 ? 0.0f : -1.0f;
    oldValue = needsDrawing ? anotherValue : getValue();
}

CMouseEventResult CControl::onMouseMoved(const CPoint& where, CButtonState buttons) {
    if (!hitTest(where, buttons))
        return kMouseNotImplemented;
    updateValueReadout();
    return kMouseHandled;
}

CMouseEventResult CControl::onMouseEntered(const CPoint&, CButtonState buttons) {
    // With a button held, the readout line is left to the drag that may be in progress elsewhere.
    if (buttons == 0)
        updateValueReadout();
    return kMouseHandled;
}

CMouseEventResult CControl::onMouseExited(const CPoint&, CButtonState buttons) {
    if (buttons == 0)
        showReadout("");
    return kMouseHandled;
}

bool CControl::onModifierClick(CButtonState buttons) {
    return listener && listener->onModifierClick(this, buttons);
}

}  // namespace Moxel
