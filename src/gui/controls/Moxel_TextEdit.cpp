/*
 * Shows a parameter's value as text and lets it be changed by dragging or typing. A drag is opened
 * by onMouseDown, fed by onMouseMoved into dragTo and closed by onMouseUp. Typing starts in
 * onFocusTaken, which creates the platform's editor, and ends in onFocusLost, which closes it and
 * passes the text to commitText if commitOnClose was set. Both ways write to the parameter between
 * a begin and an end of edit, and parameterChanged brings the value and text back in line with it.
 */
#include "gui/controls/Moxel_TextEdit.h"

#include "framework/ParameterProperty.h"
#include "gui/CFrame.h"

#include <cmath>

namespace Moxel {

Moxel_TextEdit::Moxel_TextEdit(const CInfo& info)
    : CTextEdit(info.size), format{info.showUnit, info.twoLines, info.twoDecimals}, dragEnabled(info.dragEnabled) {
    setWantsFocus(true);
    setTransparency(true);
    setMaxLength(info.maxLength);
    setMouseActive(info.mouseEnabled);
    applyTextLook(info);
    setBackColor(info.backColor);
    setNativeFontSize(info.nativeFontSize);
    setParameter(info.parameter);
    setVisibilityParameter(info.visibilityParameter);
}

// Leaves dragEnabled off, so a field built this way handles double clicks but no drags or reset
// gestures.
Moxel_TextEdit::Moxel_TextEdit(const CRect& rect, std::int32_t tag, const char* initialText, CBitmap* background,
                               std::int32_t style, ParameterProperty* parameter)
    : CTextEdit(rect, background, style) {
    setTag(tag);
    setText(initialText);
    setWantsFocus(true);
    setParameter(parameter);
}

// The editor, the drag and their flags are left out, so a copy starts idle even if the original is
// being typed in or dragged.
Moxel_TextEdit::Moxel_TextEdit(const Moxel_TextEdit& other)
    : CTextEdit(other), ITextEditCallback(), format(other.format), dragEnabled(other.dragEnabled) {}

// When inactive, the area is a zero-sized rectangle outside the positive coordinates; activating
// takes the current size again.
void Moxel_TextEdit::setMouseActive(bool active) {
    setMouseEnabled(active);
    setMouseableArea(active ? size : CRect(-1.0, -1.0, -1.0, -1.0));
}

void Moxel_TextEdit::setShowDecimals(bool on) {
    format.twoDecimals = on;
    if (parameter)
        parameterChanged(parameter);
}

void Moxel_TextEdit::parameterChanged(ParameterProperty* changed) {
    if (!changed || changed != parameter) {
        CTextEdit::parameterChanged(changed);
        return;
    }
    value = parameter->getNormalizedValue();
    if (hasTextParameter())
        refreshTextParameter();
    else
        setText(formatParameter(format, text).c_str());
}

/// The owner of a text parameter may rewrite its text without telling anybody.
void Moxel_TextEdit::refreshTextParameter() {
    // Writes text directly and asks for a redraw itself, after cutting to maxLength.
    text = cutText(formatParameter(format, text), maxLength);
    setDirty(true);
}

void Moxel_TextEdit::draw(CDrawContext* context) {
    drawValueText(context, text, format);
}

// Mouse

CMouseEventResult Moxel_TextEdit::onMouseDown(const CPoint& where, CButtonState buttons) {
    // Tested before dragEnabled, so typing works in fields that cannot be dragged.
    if ((buttons & kLeftButton) && (buttons & kDoubleClick)) {
        if (getFrame())
            getFrame()->setFocusView(this);
        onFocusTaken();
        return kMouseHandledNoTracking;
    }
    if (!dragEnabled)
        return kMouseNotHandled;
    if (isResetGesture(buttons)) {
        resetToDefault();
        return kMouseHandledNoTracking;
    }
    dragging = true;
    beginEdit();
    // The parameter may have moved since the last notification, so the drag starts from its
    // present value.
    if (parameter)
        value = parameter->getNormalizedValue();
    drag.begin(where, getValue());
    onMouseMoved(where, buttons);
    return kMouseHandled;
}

void Moxel_TextEdit::resetToDefault() {
    editOnce([this] {
        value = getDefaultValue();
        storeValue();
    });
    setDirty(true);
}

CMouseEventResult Moxel_TextEdit::onMouseMoved(const CPoint& where, CButtonState buttons) {
    showDragCursor(kCursorSizeVertical);
    // Without a drag under way the move only updates cursor and readout and counts as not handled.
    // Sideways movement does not change the value.
    const bool drags = dragging && (buttons & ValueDrag::kButtons);
    if (drags && where.y != drag.lastPoint.y)
        dragTo(where, buttons);
    updateValueReadout();
    return drags ? kMouseHandled : kMouseNotHandled;
}

// Upward movement raises the value, since y grows downwards. The distance is taken from the first
// point, and a fine button divides the value per pixel by the zoom factor.
void Moxel_TextEdit::dragTo(const CPoint& where, CButtonState buttons) {
    const float zoom = buttons & ValueDrag::kFineButtons ? ValueDrag::kDefaultZoomFactor : 1.0f;
    const float valuePerPixel = (maxValue - minValue) / (ValueDrag::kDefaultRangePixels * zoom);
    drag.lastPoint = where;
    value = std::clamp(drag.valueAt(drag.firstPoint.y - where.y, valuePerPixel), 0.0, 1.0);
    bounceValue();
    if (value != oldValue && parameter)
        storeDraggedValue();
    setDirty(true);
}

// Integer parameters are set in whole steps. With a range of -12 to 12 there are 24 steps; a value
// of 0.75 gives step 18, stores 18 - 12 = 6 and leaves value at 18 / 24. The minimum of one step
// prevents a division by zero.
void Moxel_TextEdit::storeDraggedValue() {
    if (parameter->getDisplayType() != DisplayType::Integer) {
        storeValue();
        return;
    }
    const float steps = std::max(1.0f, std::trunc(std::abs(parameter->getMin()) + std::abs(parameter->getMax())));
    const auto step = static_cast<float>(toWholeNumber(steps * getValue()));
    value = step / steps;
    parameter->setValue(step + parameter->getMin());
    performEdit();
}

CMouseEventResult Moxel_TextEdit::onMouseUp(const CPoint&, CButtonState) {
    // Ends the edit only if a mouse down began one, so a stray release cannot unbalance the pair.
    if (std::exchange(dragging, false))
        endEdit();
    showDragCursor(kCursorArrow);
    return kMouseHandled;
}

CMouseEventResult Moxel_TextEdit::onMouseExited(const CPoint& where, CButtonState buttons) {
    showDragCursor(kCursorArrow);
    return CTextEdit::onMouseExited(where, buttons);
}

void Moxel_TextEdit::showDragCursor(CCursorType cursor) {
    if (dragEnabled && getFrame())
        getFrame()->setCursor(cursor);
}

// Typing

int Moxel_TextEdit::onKeyDown(const KeyCode& key) {
    return nativeEditor ? nativeEditor->onKeyDown(key) : kKeyNotUsed;
}

int Moxel_TextEdit::onKeyUp(const KeyCode& key) {
    return nativeEditor ? nativeEditor->onKeyUp(key) : kKeyNotUsed;
}

void Moxel_TextEdit::onFocusTaken() {
    if (hasTextParameter())
        refreshTextParameter();
    // An open editor is kept, so a second call does not discard what is being typed.
    if (nativeEditor || !getFrame())
        return;
    commitOnClose = false;
    nativeEditor = getFrame()->createPlatformTextEdit(this);
}

void Moxel_TextEdit::onFocusLost() {
    if (!nativeEditor)
        return;
    // Closed before anybody is told, since those who hear of the text may run a dialog or close the editor.
    const std::string typed = nativeEditor->getText();
    // Reading the flag also clears it, so a later loss of focus does not commit unless
    // platformLooseFocus asks for it again.
    const bool commit = std::exchange(commitOnClose, false);
    nativeEditor.reset();
    // Unchanged text opens no edit and notifies nobody.
    if (typed == text)
        return;

    const SharedPointer<CView> self(this);
    beginEditFor(parameter);
    if (commit)
        commitText(typed);
    if (getFrame())
        getFrame()->setDirty(true);
    endEditFor(parameter);
}

void Moxel_TextEdit::commitText(const std::string& typed) {
    if (parameter) {
        parameter->setValueFromText(hasTextParameter() ? cutText(typed, maxLength).c_str() : typed.c_str());
        performEdit();
        updateValueReadout();
    } else {
        setText(typed.c_str());
    }
    // Setting the parameter may have taken the field out of its frame, so the frame is checked
    // again before notifying.
    if (getFrame())
        notifyValueChanged();
}

bool Moxel_TextEdit::removed(CView* container) {
    // With the editor gone first, an onFocusLost during or after removal returns at once and
    // commits nothing.
    nativeEditor.reset();
    return CTextEdit::removed(container);
}

void Moxel_TextEdit::platformLooseFocus(bool commit) {
    const SharedPointer<CView> self(this);
    const SharedPointer<CFrame> keptFrame(getFrame());
    // Must be set before the focus is given up, because onFocusLost reads it. A field that is not
    // the focus view closes its editor directly.
    commitOnClose = commit;
    if (keptFrame && keptFrame->getFocusView() == this)
        keptFrame->setFocusView(nullptr);
    else
        onFocusLost();
}

bool Moxel_TextEdit::platformOnKeyDown(const KeyCode& key) {
    return getFrame() && getFrame()->onKeyDown(key) == kKeyUsed;
}

CRect Moxel_TextEdit::toFrame(const CRect& rect) const {
    // The local origin, mapped to the frame, is the offset to add: with an origin at (30, 40), a
    // corner at (5, 5) lands on (35, 45).
    CPoint origin;
    return rect.movedBy(localToFrame(origin));
}

void Moxel_TextEdit::toPlatformRect(CRect& rect) const {
    if (getFrame())
        rect = getFrame()->frameToWindowRect(rect);
}

}  // namespace Moxel
