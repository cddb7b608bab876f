/*
 * Gives a plug-in editor a parent window and works it as a user would, from the calling thread.
 * Time passes only inside pumpUntil, which dispatches messages and calls `idle`; pump, settle and
 * pumpUntilDrawn are built on it. Mouse calls take points in this window's client area, move the
 * real pointer and send the message straight to the child window under it, while `heldButtons`
 * remembers what is down between calls. Pictures are copied from the window's device context.
 */
#include "host/EditorWindow.h"

#include "CORE/TextConversion.h"

#include <stdexcept>
#include <windows.h>

#include <set>

namespace Host {
namespace {

constexpr wchar_t kClassName[] = L"YOX test host";
// The class that Windows itself gives to every pop-up menu window.
constexpr wchar_t kMenuClassName[] = L"#32768";
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr int kIdlePeriodMs = 10;
constexpr int kSettleMs = 100;  // several of the editors' 25 ms ticks
constexpr int kDragSteps = 8;

// What Windows calls one mouse button in four places: the two messages, the flag in a mouse
// message's wParam and the virtual key.
struct ButtonCodes {
    UINT down;
    UINT up;
    unsigned flag;
    int key;
};

// Indexed by the value of Button in codesOf, so the rows must stay in the order of that
// enumeration.
constexpr ButtonCodes kButtons[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, VK_LBUTTON},
                                    {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, VK_RBUTTON},
                                    {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, VK_MBUTTON}};

const ButtonCodes& codesOf(Button button) {
    return kButtons[static_cast<int>(button)];
}

HWND asWindow(void* handle) {
    return static_cast<HWND>(handle);
}

/// The editor must be closed before its parent goes, so the close button only leaves a note.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE)
        return DefWindowProcW(window, message, wParam, lParam);
    // closeRequested reads this value back; the window itself stays alive until the destructor.
    SetWindowLongPtrW(window, GWLP_USERDATA, TRUE);
    return 0;
}

void dispatchMessages() {
    constexpr int kMostAtOnce = 200;  // a busy editor's timers could keep the queue from ever emptying
    MSG message;
    for (int i = 0; i < kMostAtOnce && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

POINT toWindow(HWND from, Point point, HWND to) {
    POINT mapped{point.x, point.y};
    MapWindowPoints(from, to, &mapped, 1);
    return mapped;
}

// Goes down one level at a time, because ChildWindowFromPointEx looks only at direct children and
// expects the point in the client area of the window it searches. It stops when no child is hit or
// the window answers with itself.
HWND innermostChildAt(HWND root, Point point) {
    for (HWND window = root;;) {
        const HWND child = ChildWindowFromPointEx(window, toWindow(root, point, window), CWP_SKIPINVISIBLE);
        if (!child || child == window)
            return window;
        window = child;
    }
}

WORD keyFlags(unsigned buttons, Modifiers modifiers) {
    return static_cast<WORD>(buttons | (modifiers.shift ? MK_SHIFT : 0) | (modifiers.control ? MK_CONTROL : 0));
}

/// What GetKeyState answers on this thread.
void setKeyState(unsigned buttons, Modifiers modifiers) {
    constexpr BYTE kDown = 0x80;
    // Keys not set below count as up, and the toggles as off, whatever the real keyboard says.
    BYTE keys[256] = {};
    for (const ButtonCodes& button : kButtons)
        keys[button.key] = (buttons & button.flag) != 0 ? kDown : 0;
    keys[VK_SHIFT] = modifiers.shift ? kDown : 0;
    keys[VK_CONTROL] = modifiers.control ? kDown : 0;
    keys[VK_MENU] = modifiers.alt ? kDown : 0;
    SetKeyboardState(keys);
}

/// A pop-up menu runs a message loop of its own, so it is worked from a timer.
struct MenuChoice {
    std::wstring entry;
    bool found = false;

    // The timer's id is the address of the MenuChoice, which is how this static function finds its
    // object. Until a menu is visible it returns and waits for the next tick; then it stops the
    // timer, so that choose runs once.
    static void CALLBACK onTimer(HWND owner, UINT, UINT_PTR self, DWORD) {
        const HWND popUp = FindWindowW(kMenuClassName, nullptr);
        if (!popUp || !IsWindowVisible(popUp))
            return;
        KillTimer(owner, self);
        reinterpret_cast<MenuChoice*>(self)->choose(popUp);
    }

    // Walks to the entry by keyboard: Home selects the first entry and each Down goes one further.
    // In a menu of "A", a separator and "B", the entry "B" gives two steps, so Home, Down and
    // Return are posted. An entry that isn't there closes the menu with Escape. The keys are
    // posted, not sent, so the menu's own loop picks them up in order.
    void choose(HWND popUp) {
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(popUp, MN_GETHMENU, 0, 0));
        int steps = 0;
        for (int i = 0; i < GetMenuItemCount(menu) && !found; ++i) {
            wchar_t text[256] = {};
            GetMenuStringW(menu, static_cast<UINT>(i), text, static_cast<int>(std::size(text)), MF_BYPOSITION);
            // Separators are not counted, as the arrow keys pass over them. For a submenu,
            // GetMenuState puts the number of its items in the high byte, so one with eight items
            // has the separator's bit (0x800) set as well; testing MF_POPUP along with it tells
            // the two apart.
            steps +=
                (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & (MF_SEPARATOR | MF_POPUP)) != MF_SEPARATOR;
            found = entry == text;
        }
        for (int i = 0; found && i < steps; ++i)
            PostMessageW(popUp, WM_KEYDOWN, i == 0 ? VK_HOME : VK_DOWN, 0);
        PostMessageW(popUp, WM_KEYDOWN, found ? VK_RETURN : VK_ESCAPE, 0);
    }
};

}  // namespace

EditorWindow::EditorWindow(const std::string& title, std::function<void()> onIdle) : idle(std::move(onIdle)) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassW(&windowClass);  // fails harmlessly from the second window on

    window = CreateWindowExW(0, kClassName, Core::toWide(title).c_str(), kStyle, 40, 40, 100, 100, nullptr, nullptr,
                             windowClass.hInstance, nullptr);
    if (!window)
        throw std::runtime_error("cannot create a window: is there a display?");
}

EditorWindow::~EditorWindow() {
    DestroyWindow(asWindow(window));
}

void EditorWindow::show(Size editorSize) {
    client = editorSize;
    RECT outer{0, 0, client.width, client.height};
    // Adds the caption and borders around the editor's size, so that the client area comes out at
    // exactly `editorSize`.
    AdjustWindowRect(&outer, kStyle, FALSE);
    SetWindowPos(asWindow(window), HWND_TOP, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_SHOWWINDOW);
    SetForegroundWindow(asWindow(window));
}

// Runs at least one full round, even with a timeout of 0, and tests the condition only after
// messages and idle work have been served. Returns whether the condition came true in time.
bool EditorWindow::pumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(timeoutMilliseconds);
    for (;;) {
        // Taken first, so that timers that came due while the machine was busy elsewhere are still served.
        const bool lastRound = GetTickCount64() >= end;
        dispatchMessages();
        idle();
        if (condition())
            return true;
        if (lastRound)
            return false;
        // Sleeps until a message arrives, but for at most kIdlePeriodMs, so `idle` keeps being
        // called in a quiet window.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdlePeriodMs, QS_ALLINPUT);
    }
}

void EditorWindow::pump(int milliseconds) {
    pumpUntil([] { return false; }, milliseconds);
}

bool EditorWindow::pumpUntilDrawn(int timeoutMilliseconds) {
    // A frame that has drawn nothing yet shows one colour, or a few.
    constexpr size_t kColoursOfAPicture = 100;
    return pumpUntil(
        [this] {
            const std::vector<uint32_t> pixels = capture().pixels;
            return std::set(pixels.begin(), pixels.end()).size() > kColoursOfAPicture;
        },
        timeoutMilliseconds);
}

void EditorWindow::settle() {
    pump(kSettleMs);
}

// Reads the note that windowProcedure leaves on WM_CLOSE. That message has to be dispatched first,
// so callers pump between two questions.
bool EditorWindow::closeRequested() const {
    return GetWindowLongPtrW(asWindow(window), GWLP_USERDATA) != 0;
}

Image EditorWindow::screenshot() {
    settle();
    return capture();
}

Image EditorWindow::capture() {
    Image image{client, std::vector<uint32_t>(static_cast<size_t>(client.width * client.height))};
    // The negative height asks for rows from the top down, so pixel 0 is the top left corner. At
    // 32 bits a pixel, rows need no padding.
    BITMAPINFO topDown{{sizeof(BITMAPINFOHEADER), client.width, -client.height, 1, 32, BI_RGB}};

    const HDC source = GetDCEx(asWindow(window), nullptr, DCX_CACHE);  // without clipping the children out
    const HDC target = CreateCompatibleDC(source);
    const HBITMAP bitmap = CreateCompatibleBitmap(source, client.width, client.height);
    const HGDIOBJ previous = SelectObject(target, bitmap);
    const bool copied = BitBlt(target, 0, 0, client.width, client.height, source, 0, 0, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so this has to
    // come before it.
    SelectObject(target, previous);
    GetDIBits(target, bitmap, 0, static_cast<UINT>(client.height), image.pixels.data(), &topDown, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(target);
    ReleaseDC(asWindow(window), source);

    // Thrown only now, after the bitmap and both contexts have been given back.
    if (!copied)
        throw std::runtime_error("cannot read the window back");
    // Clears the unused top byte, so that equal colours are equal numbers, as the count in
    // pumpUntilDrawn needs.
    for (uint32_t& pixel : image.pixels)
        pixel &= 0xFFFFFF;
    return image;
}

void* EditorWindow::placeMouse(Point at, Modifiers modifiers) {
    const POINT onScreen = toWindow(asWindow(window), at, HWND_DESKTOP);
    SetCursorPos(onScreen.x, onScreen.y);
    // The real pointer's own message would report that no button is held.
    for (MSG echo; PeekMessageW(&echo, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE | PM_QS_INPUT);) {
    }
    setKeyState(heldButtons, modifiers);
    // A window that has captured the mouse gets the messages wherever the pointer is, as with a
    // real mouse; a drag can thus leave its control.
    return GetCapture() ? GetCapture() : innermostChildAt(asWindow(window), at);
}

// Sends rather than posts, so the editor has handled the message on return. The modifiers hold for
// this one message; afterwards only the held buttons remain in the key state.
void EditorWindow::sendMouse(unsigned message, Point at, Modifiers modifiers) {
    const HWND target = asWindow(placeMouse(at, modifiers));
    const POINT local = toWindow(asWindow(window), at, target);
    SendMessageW(target, message, keyFlags(heldButtons, modifiers), MAKELPARAM(local.x, local.y));
    setKeyState(heldButtons, {});
}

void EditorWindow::move(Point to, Modifiers modifiers) {
    sendMouse(WM_MOUSEMOVE, to, modifiers);
}

void EditorWindow::press(Point at, Button button, Modifiers modifiers) {
    // The editor sees the pointer arrive before the button goes down, with the button still up.
    move(at, modifiers);
    // Set before sending, because a button-down message lists its own button among those held;
    // release clears it first for the same reason.
    heldButtons |= codesOf(button).flag;
    sendMouse(codesOf(button).down, at, modifiers);
}

void EditorWindow::release(Point at, Button button, Modifiers modifiers) {
    heldButtons &= ~codesOf(button).flag;
    sendMouse(codesOf(button).up, at, modifiers);
}

void EditorWindow::click(Point at, Button button, Modifiers modifiers) {
    press(at, button, modifiers);
    release(at, button, modifiers);
}

// Windows replaces the second button-down of a double click with WM_LBUTTONDBLCLK, so the editor
// gets down, up, double click, up.
void EditorWindow::doubleClick(Point at) {
    click(at);
    heldButtons |= MK_LBUTTON;
    sendMouse(WM_LBUTTONDBLCLK, at, {});
    release(at);
}

void EditorWindow::drag(Point from, Point to, Modifiers modifiers) {
    press(from, Button::Left, modifiers);
    // Multiplying before dividing makes the last step land exactly on `to`. From x 10 to 50 the
    // moves go to 15, 20, 25 and so on up to 50.
    for (int step = 1; step <= kDragSteps; ++step)
        move({from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps}, modifiers);
    release(to, Button::Left, modifiers);
}

void EditorWindow::wheel(Point at, int notches, Modifiers modifiers) {
    const HWND target = asWindow(placeMouse(at, modifiers));
    // Unlike the other mouse messages, WM_MOUSEWHEEL carries screen coordinates. Its high word
    // holds the distance, 120 a notch, so -2 notches give -240.
    const POINT onScreen = toWindow(asWindow(window), at, HWND_DESKTOP);
    SendMessageW(target, WM_MOUSEWHEEL, MAKEWPARAM(keyFlags(heldButtons, modifiers), notches * WHEEL_DELTA),
                 MAKELPARAM(onScreen.x, onScreen.y));
    setKeyState(heldButtons, {});
}

bool EditorWindow::chooseFromMenu(Point at, std::string_view entry, Button button) {
    MenuChoice choice{Core::toWide(entry)};
    const auto timer = reinterpret_cast<UINT_PTR>(&choice);
    // Started before the click, because a menu opened by it may keep click from returning until
    // the menu closes.
    SetTimer(asWindow(window), timer, kIdlePeriodMs, MenuChoice::onTimer);
    click(at, button);
    settle();
    // `choice` lives on this stack frame and the timer holds its address, so the timer must be
    // gone before returning, also when no menu ever appeared.
    KillTimer(asWindow(window), timer);
    return choice.found;
}

void EditorWindow::pressKey(Key key) {
    constexpr LPARAM kPressedOnce = 1;
    // Bits 30 and 31 say that the key was down before and is now going up; the low word is the
    // repeat count.
    constexpr LPARAM kReleased = 0xC0000001;
    const HWND target = GetFocus() ? GetFocus() : asWindow(window);
    // Posted and then dispatched, so that TranslateMessage sees the key and can add a WM_CHAR. The
    // key-down is dealt with before the key-up is queued.
    PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(key), kPressedOnce);
    dispatchMessages();
    PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(key), kReleased);
    dispatchMessages();
}

// Delivers characters only, without key-down or key-up, to whichever window has the focus at that
// moment.
void EditorWindow::type(std::string_view text) {
    for (const wchar_t character : Core::toWide(text))
        SendMessageW(GetFocus(), WM_CHAR, character, 1);
}

}  // namespace Host
