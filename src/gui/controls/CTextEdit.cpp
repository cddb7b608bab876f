/*
 * Holds a string of its own and decides at each draw what to show for it. `setText` filters and
 * cuts the incoming text, and `draw` picks one source and passes the result to `drawText`. A mouse
 * press begins an edit and the loss of focus ends it.
 */
#include "gui/controls/CTextEdit.h"

#include "CORE/Strings.h"
#include "gui/CFrame.h"

namespace Moxel {

CTextEdit::CTextEdit(const CTextEdit& other)
    : CParamDisplay(other), nativeFontSize(other.nativeFontSize), textFilter(other.textFilter),
      displayCallback(other.displayCallback) {
    setText(other.getText());
}

void CTextEdit::setText(const char* newText) {
    // Declared outside the branch because `newText` may point into it until the text is stored.
    TextBuffer filtered{};
    if (newText && textFilter) {
        textFilter(cutText(newText).c_str(), filtered.data());
        newText = filtered.data();
    }
    text = cutText(newText ? newText : "");
    setDirty(true);
}

void CTextEdit::getTextCopy(char* out) const {
    if (out)
        copyText({out, text.size() + 1}, text);
}

void CTextEdit::setDisplayCallback(DisplayCallback callback, void* data) {
    displayCallback = callback;
    converterUserData = data;
}

void CTextEdit::setMaxLength(std::int32_t bytes) {
    maxLength = std::clamp(bytes, 0, 254);
}

void CTextEdit::draw(CDrawContext* context) {
    TextBuffer shown{};
    // The first source present wins. Of these, the string-convert result is also stored, so
    // `getText` then returns what is on screen.
    if (displayCallback)
        displayCallback(getText(), shown.data(), converterUserData);
    else if (textFilter)
        textFilter(getText(), shown.data());
    else if (convertValue(shown))
        text = shown.data();
    else
        copyText(shown, text);
    drawText(context, shown.data());
}

CMouseEventResult CTextEdit::onMouseDown(const CPoint&, CButtonState buttons) {
    // A press while the control has the focus is left unhandled, so it does not begin a second
    // edit.
    const bool hasFocus = getFrame() && getFrame()->getFocusView() == this;
    const bool opens = (buttons & kLeftButton) && ((buttons & kDoubleClick) || !hasStyle(kStyleEditOnDoubleClick));
    if (!opens || hasFocus)
        return kMouseNotHandled;
    beginEdit();
    onFocusTaken();
    return kMouseHandledNoTracking;
}

void CTextEdit::onFocusLost() {
    // The focus can go when no edit is open, and then there is nothing to end.
    if (isEditing())
        endEdit();
}

}  // namespace Moxel
