/*
 * Opens the name field for typing through a simulated double-click, and runs a stored callback
 * when that typing ends with an entered text.
 */
#include "editor/presets/CPresetNameField.h"

namespace Moxel {

CPresetNameField::CPresetNameField(const CInfo& info) : Moxel_TextEdit(info) {
    setListener(this);
}

void CPresetNameField::askForName(std::function<void()> whenEntered) {
    onMouseDown(size.getTopLeft() + CPoint{2.0, 2.0}, kLeftButton | kDoubleClick);
    if (isTyping())
        request = std::move(whenEntered);
}

void CPresetNameField::onFocusLost() {
    // Taking the request out first means it can't run twice. The base class then reports a changed
    // text through valueChanged, which sets the flag that is cleared here.
    const std::function<void()> whenEntered = std::exchange(request, nullptr);
    entered = false;
    Moxel_TextEdit::onFocusLost();
    if (entered && whenEntered)
        whenEntered();
}

bool CPresetNameField::removed(CView* container) {
    request = nullptr;
    return Moxel_TextEdit::removed(container);
}

}  // namespace Moxel
