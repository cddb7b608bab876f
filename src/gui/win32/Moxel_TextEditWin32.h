#pragma once

#include "gui/controls/IOSTextEdit.h"
#include "gui/controls/ITextEditCallback.h"

#include <windows.h>

namespace Moxel {

/// [gui] An "EDIT" window over the control that opened it. It starts with the keyboard focus and all text selected.
class Moxel_TextEditWin32 final : public IOSTextEdit {
public:
    Moxel_TextEditWin32(HWND parent, ITextEditCallback* callback);
    ~Moxel_TextEditWin32() override;
    Moxel_TextEditWin32(const Moxel_TextEditWin32&) = delete;
    Moxel_TextEditWin32& operator=(const Moxel_TextEditWin32&) = delete;

    /// The parent's answer to WM_CTLCOLOREDIT; null when the window is not one of these.
    static HBRUSH applyColors(HWND editWindow, HDC deviceContext);

    std::string getText() const override;
    bool setText(const char* text) override;
    int onKeyDown(const KeyCode& key) override { return forwardKey(WM_KEYDOWN, key); }
    int onKeyUp(const KeyCode& key) override { return forwardKey(WM_KEYUP, key); }

private:
    static LRESULT CALLBACK textEditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static Moxel_TextEditWin32* fromWindow(HWND window);

    int forwardKey(UINT message, const KeyCode& key);
    HWND releaseWindow();

    ITextEditCallback& callback;
    HWND window = nullptr;  ///< null when it could not be made, or went with its parent
    HFONT font = nullptr;
    HBRUSH backBrush;
    WNDPROC editProc = nullptr;
};

}  // namespace Moxel
