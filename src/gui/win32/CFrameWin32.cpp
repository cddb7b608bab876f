#include "gui/win32/CFrameWin32.h"

#include "CORE/Shell.h"
#include "gui/CFrame.h"
#include "gui/CMoxeltraEditor.h"
#include "gui/IOSBitmap.h"
#include "gui/win32/CDropTarget.h"
#include "gui/win32/COptionMenu_WIN32.h"
#include "gui/win32/Moxel_TextEditWin32.h"
#include "gui/win32/VirtualKeys.h"

#include <windowsx.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace Moxel {
namespace {

HINSTANCE moduleInstance() {
    return static_cast<HINSTANCE>(Core::moduleHandle());
}

/// `bit` while the key is held, as of the message being handled.
int ifHeld(int windowsKey, int bit) {
    return GetKeyState(windowsKey) < 0 ? bit : 0;
}

/// `bit` while the key is held at this moment.
int ifHeldNow(int windowsKey, int bit) {
    return GetAsyncKeyState(windowsKey) < 0 ? bit : 0;
}

CButtonState buttonsOf(WPARAM keyFlags) {
    constexpr std::pair<WPARAM, CButtonState> kFlags[] = {
        {MK_LBUTTON, kLeftButton},    {MK_RBUTTON, kRightButton},   {MK_MBUTTON, kMiddleButton},
        {MK_XBUTTON1, kExtraButton1}, {MK_XBUTTON2, kExtraButton2}, {MK_CONTROL, kControlKey},
        {MK_SHIFT, kShiftKey},
    };
    CButtonState buttons = ifHeld(VK_MENU, kAltKey);
    for (const auto& [flag, button] : kFlags)
        if (keyFlags & flag)
            buttons |= button;
    return buttons;
}

CPoint pointOf(LPARAM lParam) {
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

CRect screenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return CRect(rect.left, rect.top, rect.right, rect.bottom);
}

LPCWSTR systemCursorOf(CCursorType cursor) {
    switch (cursor) {
    case kCursorWait:
        return IDC_WAIT;
    case kCursorSizeHorizontal:
        return IDC_SIZEWE;
    case kCursorSizeVertical:
        return IDC_SIZENS;
    case kCursorSizeAll:
        return IDC_SIZEALL;
    case kCursorSizeNESW:
        return IDC_SIZENESW;
    case kCursorSizeNWSE:
        return IDC_SIZENWSE;
    case kCursorForbidden:
        return IDC_NO;
    case kCursorHand:
        return IDC_HAND;
    default:
        return IDC_ARROW;
    }
}

}  // namespace

SharedPointer<IFrame> createPlatformFrame(CFrame& frame, const CRect& rect, void* parentWindow) {
    return SharedPointer<IFrame>::adopt(new CFrameWin32(frame, rect, static_cast<HWND>(parentWindow)));
}

CFrameWin32::CFrameWin32(CFrame& owner, const CRect& rect, HWND parentWindow)
    : IFrame(owner), frameRect(rect), windowRect(rect) {
    if (CRect* editorRect = nullptr; frame.getEditor() && frame.getEditor()->getRect(&editorRect))
        windowRect = *editorRect;
    registerWindowClass();
    window = CreateWindowExW(WS_EX_COMPOSITED, className.data(), L"Window", WS_CHILD | WS_VISIBLE, 0, 0,
                             static_cast<int>(windowRect.getWidth()), static_cast<int>(windowRect.getHeight()),
                             parentWindow, nullptr, moduleInstance(), nullptr);
    if (window)
        attachWindow();
}

CFrameWin32::~CFrameWin32() {
    if (const HWND doomed = window) {
        detachWindow();
        if (!DestroyWindow(doomed)) {
            // Only its own thread can destroy it, and this library may be gone by then.
            SetWindowLongPtrW(doomed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
            PostMessageW(doomed, WM_CLOSE, 0, 0);
        }
    }
    UnregisterClassW(className.data(), moduleInstance());
}

void CFrameWin32::prepareToClose() {
    constexpr UINT kPatienceMs = 1000;  // the window's thread may be waiting for this one
    if (window && GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId())
        SendMessageTimeoutW(window, WM_CLOSE, 0, 0, SMTO_NORMAL, kPatienceMs, nullptr);
}

void CFrameWin32::registerWindowClass() {
    // The address tells the libraries of one process apart.
    static constinit std::atomic<int> classCount{0};
    wsprintfW(className.data(), L"MoxelGuiWin%i-%p", ++classCount, this);
    const WNDCLASSW windowClass{.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                .lpfnWndProc = frameWindowProc,
                                .hInstance = moduleInstance(),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = className.data()};
    RegisterClassW(&windowClass);
}

void CFrameWin32::attachWindow() {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    CDropTarget::registerFor(*this);
}

void CFrameWin32::detachWindow() {
    RevokeDragDrop(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    window = nullptr;
}

// What the frame asks

bool CFrameWin32::getPosition(CPoint& out) const {
    out = screenRectOf(window).getTopLeft();
    return window != nullptr;
}

bool CFrameWin32::setSize(const CRect& rect) {
    SetWindowPos(window, nullptr, 0, 0, static_cast<int>(rect.getWidth()), static_cast<int>(rect.getHeight()),
                 SWP_NOMOVE | SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_DEFERERASE);
    return invalidRect(rect);
}

bool CFrameWin32::getSize(CRect& out) const {
    out = screenRectOf(window).localBounds();
    return window != nullptr;
}

CPoint CFrameWin32::screenToFrame(const CPoint& point) const {
    return frame.windowToFramePoint(point - screenRectOf(window).getTopLeft());
}

bool CFrameWin32::getCurrentMouseLocation(CPoint& out) const {
    POINT cursor{};
    GetCursorPos(&cursor);
    out = CPoint(cursor.x, cursor.y);
    if (window)
        out = screenToFrame(out);
    return window != nullptr;
}

bool CFrameWin32::getCurrentMouseButtons(CButtonState& out) const {
    out = ifHeldNow(VK_LBUTTON, buttonsSwapped ? kRightButton : kLeftButton) |
          ifHeldNow(VK_RBUTTON, buttonsSwapped ? kLeftButton : kRightButton) | ifHeldNow(VK_MBUTTON, kMiddleButton) |
          ifHeldNow(VK_SHIFT, kShiftKey) | ifHeldNow(VK_CONTROL, kControlKey) | ifHeldNow(VK_MENU, kAltKey);
    return true;
}

bool CFrameWin32::setMouseCursor(CCursorType cursor) {
    SetCursor(LoadCursorW(nullptr, systemCursorOf(cursor)));
    return true;
}

bool CFrameWin32::invalidRect(const CRect& rect) {
    if (!window)  // a null window would mean every window on the desktop
        return false;
    const CRect area = frame.frameToWindowRect(rect);
    const RECT pixels{static_cast<LONG>(area.left), static_cast<LONG>(area.top),
                      static_cast<LONG>(std::ceil(area.right)), static_cast<LONG>(std::ceil(area.bottom))};
    InvalidateRect(window, &pixels, TRUE);
    return true;
}

std::unique_ptr<IOSTextEdit> CFrameWin32::createTextEdit(ITextEditCallback* callback) {
    return std::make_unique<Moxel_TextEditWin32>(window, callback);
}

std::unique_ptr<IOSOptionMenu> CFrameWin32::createOptionMenu() {
    return std::make_unique<COptionMenu_WIN32>(window);
}

HWND CFrameWin32::findHostWindow() const {
    constexpr double kLargestBorder = 60.0;
    const CRect own = screenRectOf(window);
    for (HWND candidate = window; candidate; candidate = GetParent(candidate)) {
        const HWND parent = GetParent(candidate);
        const CRect outer = screenRectOf(parent);
        if ((GetWindowLongW(candidate, GWL_STYLE) & WS_CAPTION) || !parent ||
            std::abs(outer.getWidth() - own.getWidth()) > kLargestBorder ||
            std::abs(outer.getHeight() - own.getHeight()) > kLargestBorder)
            return candidate;
    }
    return nullptr;
}

// What Windows tells

LRESULT CALLBACK CFrameWin32::frameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The host may close the editor from inside a menu or dialog that a view shows.
    auto* self = reinterpret_cast<CFrameWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const SharedPointer<CFrame> held = self ? &self->frame : nullptr;
    const std::optional<LRESULT> answer = self ? self->handleMessage(message, wParam, lParam) : std::nullopt;
    return answer ? *answer : DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> CFrameWin32::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto where = [&] { return frame.windowToFramePoint(pointOf(lParam)); };
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        press(where(), buttonsOf(wParam));
        return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
        press(where(), buttonsOf(wParam) | kDoubleClick);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        frame.onMouseUp(where(), buttonsOf(wParam));
        ReleaseCapture();
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window)
            frame.endMouseTracking();
        return 0;
    case WM_MOUSEMOVE:
        move(where(), buttonsOf(wParam));
        return 0;
    case WM_MOUSELEAVE:
        leave();
        return 0;
    case WM_MOUSEWHEEL:
        frame.onWheel(screenToFrame(pointOf(lParam)), GET_WHEEL_DELTA_WPARAM(wParam) / float{WHEEL_DELTA},
                      ifHeld(VK_SHIFT, kShiftKey) | ifHeld(VK_CONTROL, kControlKey) | ifHeld(VK_MENU, kAltKey));
        return 1;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return key(message, wParam, lParam);
    case WM_CTLCOLOREDIT:
        if (const HBRUSH brush =
                Moxel_TextEditWin32::applyColors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
            return reinterpret_cast<LRESULT>(brush);
        return std::nullopt;
    case WM_DESTROY:  // with the host's window, or for prepareToClose
        detachWindow();
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

void CFrameWin32::paint() {
    PAINTSTRUCT painting;
    if (const HDC device = BeginPaint(window, &painting))
        frame.getOffscreen()->blit(device, &windowRect, &frameRect);
    EndPaint(window, &painting);
}

void CFrameWin32::press(const CPoint& where, CButtonState buttons) {
    if (GetFocus() != window)
        SetFocus(window);
    if (frame.onMouseDown(where, buttons) == kMouseHandled && window)
        SetCapture(window);
}

void CFrameWin32::move(const CPoint& where, CButtonState buttons) {
    if (!std::exchange(trackingMouse, true)) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
        TrackMouseEvent(&request);
    }
    frame.onMouseMoved(where, buttons);
}

void CFrameWin32::leave() {
    CPoint where;
    CButtonState buttons = 0;
    getCurrentMouseLocation(where);
    getCurrentMouseButtons(buttons);
    trackingMouse = false;
    frame.onMouseExited(where, buttons);
}

std::optional<LRESULT> CFrameWin32::key(UINT message, WPARAM windowsKey, LPARAM lParam) {
    const int modifiers = ifHeldNow(VK_SHIFT, kShiftModifier) | ifHeldNow(VK_CONTROL, kControlModifier) |
                          ifHeldNow(VK_MENU, kAltModifier);
    const KeyCode code{0, translateVirtualKey(windowsKey), static_cast<std::uint8_t>(modifiers)};
    if (code.virtualKey != kKeyNone && (message == WM_KEYDOWN ? frame.onKeyDown(code) : frame.onKeyUp(code)) > 0)
        return 0;
    // The host's shortcuts, the space bar above all, keep working while the editor has the focus.
    if (const HWND root = GetAncestor(window, GA_ROOT); root && root != window)
        PostMessageW(root, message, windowsKey, lParam);
    return std::nullopt;
}

}  // namespace Moxel
