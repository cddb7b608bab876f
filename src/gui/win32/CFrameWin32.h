#pragma once

#include "gui/IFrame.h"
#include "gui/OleScope.h"

#include <windows.h>

#include <array>
#include <optional>

namespace Moxel {

/// [gui] A frame's child window. It shows the frame's off-screen bitmap and turns messages into the frame's input.
/// Each has a window class of its own, so nothing stays registered when the library is unloaded.
class CFrameWin32 : public IFrame {
public:
    CFrameWin32(CFrame& owner, const CRect& rect, HWND parentWindow);
    ~CFrameWin32() override;

    bool getPosition(CPoint& out) const override;
    bool setSize(const CRect& rect) override;
    bool getSize(CRect& out) const override;
    bool getCurrentMouseLocation(CPoint& out) const override;
    bool getCurrentMouseButtons(CButtonState& out) const override;
    bool setMouseCursor(CCursorType cursor) override;
    bool invalidRect(const CRect& rect) override;
    std::unique_ptr<IOSTextEdit> createTextEdit(ITextEditCallback* callback) override;
    std::unique_ptr<IOSOptionMenu> createOptionMenu() override;
    void* getWindowHandle() const override { return window; }
    void prepareToClose() override;

    /// The outermost window that does no more than wrap ours.
    HWND findHostWindow() const;

private:
    static LRESULT CALLBACK frameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void registerWindowClass();
    void attachWindow();
    void detachWindow();

    /// None leaves the message to Windows.
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void press(const CPoint& where, CButtonState buttons);
    void move(const CPoint& where, CButtonState buttons);
    void leave();
    std::optional<LRESULT> key(UINT message, WPARAM windowsKey, LPARAM lParam);
    CPoint screenToFrame(const CPoint& point) const;

    OleScope ole;
    std::array<wchar_t, 64> className{};
    HWND window = nullptr;
    bool buttonsSwapped = GetSystemMetrics(SM_SWAPBUTTON) > 0;
    bool trackingMouse = false;  ///< a notice that the pointer has left is on order
    CRect frameRect;             ///< what is painted
    CRect windowRect;            ///< where it is painted to
};

}  // namespace Moxel
