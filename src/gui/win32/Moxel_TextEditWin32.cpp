/*
 * Lays a native edit window over a toolkit control and reports Return, Tab and loss of focus to
 * that control. The constructor makes the window, stores the editor in its user data and puts
 * textEditWindowProc in front of the stock procedure, which then finds the editor through that
 * user data. releaseWindow undoes both before the window dies. A null window marks an editor that
 * has none, and the methods check for it.
 */
#include "gui/win32/Moxel_TextEditWin32.h"

#include "CORE/Shell.h"
#include "CORE/TextConversion.h"

#include <utility>

namespace Moxel {
namespace {

constexpr WPARAM kMaxCharacters = 255;
constexpr double kPaddingPixels = 3.0;

constexpr std::pair<VirtualKey, WPARAM> kForwardedKeys[] = {
    {kKeyClear, VK_CLEAR}, {kKeyReturn, VK_RETURN}, {kKeyEscape, VK_ESCAPE}, {kKeyLeft, VK_LEFT},    {kKeyUp, VK_UP},
    {kKeyRight, VK_RIGHT}, {kKeyDown, VK_DOWN},     {kKeyPageUp, VK_PRIOR},  {kKeyPageDown, VK_NEXT}};

COLORREF toColorRef(CColor color) {
    return RGB(color.red, color.green, color.blue);
}

DWORD alignmentStyle(TextAlign align) {
    return align == TextAlign::Left ? ES_LEFT : align == TextAlign::Right ? ES_RIGHT : ES_CENTER;
}

HFONT createFont(double height) {
    // A negative height asks for the character height instead of the cell height. The cast drops
    // fractions, so 12.9 gives 12.
    return CreateFontW(-static_cast<int>(height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_STRING_PRECIS, CLIP_STROKE_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, L"Arial");
}

CRect inset(const CRect& rect, const CPoint& by) {
    return {rect.left + by.x, rect.top + by.y, rect.right - by.x, rect.bottom - by.y};
}

}  // namespace

Moxel_TextEditWin32::Moxel_TextEditWin32(HWND parent, ITextEditCallback* control)
    : callback(*control), backBrush(CreateSolidBrush(toColorRef(callback.getBackColor()))) {
    CRect rect = inset(callback.getViewRect(), callback.getTextOffset());
    const double fontHeight = std::min(callback.getFontSize(), rect.getHeight());
    // Centres a box of the font height plus 3. At height 30 and font 12, (30 - 3 - 12) / 2 = 7.5
    // comes off each end and 15 is left. At height 14 the inset is -0.5, so the box grows to 15.
    if (rect.getHeight() > fontHeight)
        rect = inset(rect, {0.0, (rect.getHeight() - kPaddingPixels - fontHeight) / 2.0});
    callback.toPlatformRect(rect);

    window = CreateWindowExW(WS_EX_COMPOSITED, L"EDIT", Core::toWide(callback.getText()).c_str(),
                             WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | alignmentStyle(callback.getTextAlign()),
                             static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.getWidth()),
                             static_cast<int>(rect.getHeight()), parent, nullptr,
                             static_cast<HINSTANCE>(Core::moduleHandle()), nullptr);
    if (!window)
        return;

    font = createFont(fontHeight);
    // The user data goes in before the procedure is swapped, because textEditWindowProc hands the
    // messages of a window without it to DefWindowProcW, not to the edit procedure.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(textEditWindowProc)));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SendMessageW(window, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    SendMessageW(window, EM_SETSEL, 0, -1);
    // This limits what the user can type; text set by setText is not cut.
    SendMessageW(window, EM_LIMITTEXT, kMaxCharacters, 0);
    SetFocus(window);
}

Moxel_TextEditWin32::~Moxel_TextEditWin32() {
    // The window goes first, as it still uses the font and is painted with the brush.
    if (window)
        DestroyWindow(releaseWindow());
    if (font)
        DeleteObject(font);
    if (backBrush)
        DeleteObject(backBrush);
}

/// Makes the window a plain edit again, so that the focus it loses as it dies is not reported.
HWND Moxel_TextEditWin32::releaseWindow() {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return std::exchange(window, nullptr);
}

Moxel_TextEditWin32* Moxel_TextEditWin32::fromWindow(HWND window) {
    return reinterpret_cast<Moxel_TextEditWin32*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HBRUSH Moxel_TextEditWin32::applyColors(HWND editWindow, HDC deviceContext) {
    const Moxel_TextEditWin32* editor = fromWindow(editWindow);
    if (!editor)
        return nullptr;
    SetTextColor(deviceContext, toColorRef(editor->callback.getFontColor()));
    SetBkColor(deviceContext, toColorRef(editor->callback.getBackColor()));
    // The brush stays the editor's, so the caller must not delete it.
    return editor->backBrush;
}

std::string Moxel_TextEditWin32::getText() const {
    if (!window)
        return {};
    // The length leaves out the terminator, hence the extra place. It may also exceed the real
    // length, hence the resize to the number of characters copied.
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return Core::toUtf8(text);
}

bool Moxel_TextEditWin32::setText(const char* text) {
    return window && SetWindowTextW(window, Core::toWide(text ? text : "").c_str());
}

int Moxel_TextEditWin32::forwardKey(UINT message, const KeyCode& key) {
    for (const auto& [ours, windows] : kForwardedKeys) {
        if (ours != key.virtualKey)
            continue;
        if (window)
            SendMessageW(window, message, windows, 0);
        // Sending Return can delete this object through the callback, so no member may be touched
        // after it.
        return kKeyUsed;
    }
    return kKeyNotUsed;
}

LRESULT CALLBACK Moxel_TextEditWin32::textEditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Moxel_TextEditWin32* editor = fromWindow(window);
    if (!editor)
        return DefWindowProcW(window, message, wParam, lParam);

    // Any call of the callback may delete the editor and its window.
    ITextEditCallback& control = editor->callback;
    const WNDPROC plainEdit = editor->editProc;
    const auto isKey = [&](WPARAM key) { return message == WM_KEYDOWN && wParam == key; };

    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    // Return passes true and a lost focus false. The editor may be gone afterwards, so the message
    // ends here.
    if (message == WM_KILLFOCUS || isKey(VK_RETURN)) {
        control.platformLooseFocus(/*commit=*/message != WM_KILLFOCUS);
        return 0;
    }
    if (isKey(VK_TAB)) {
        const KeyCode tab{0, kKeyTab, GetKeyState(VK_SHIFT) < 0 ? kShiftModifier : std::uint8_t{0}};
        // A Tab that the control leaves unused goes on to the edit window, unless the callback
        // destroyed that window.
        if (control.platformOnKeyDown(tab) || !IsWindow(window))
            return 0;
    }
    // The parent can destroy this window before the editor goes; forgetting the handle keeps the
    // destructor from destroying it again.
    if (message == WM_NCDESTROY)
        editor->releaseWindow();
    return CallWindowProcW(plainEdit, window, message, wParam, lParam);
}

}  // namespace Moxel
