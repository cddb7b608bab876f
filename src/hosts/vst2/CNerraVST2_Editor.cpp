/*
 * Places the framework's editor in a child window that is created inside the host's window on each
 * `open` and destroyed on `close`. The constructor registers a window class for the instance,
 * without which `open` refuses, and the destructor closes the window before it unregisters that
 * class. Size, idle time, keys and wheel pass straight through to the framework's editor, which
 * does the actual work.
 */
#include "hosts/vst2/CNerraVST2_Editor.h"

#include "CORE/Format.h"
#include "CORE/Shell.h"
#include "CORE/TextConversion.h"

#include <utility>
#include <windows.h>

namespace {

HINSTANCE moduleHandle() {
    return static_cast<HINSTANCE>(Core::moduleHandle());
}

}  // namespace

CNerraVST2_Editor::CNerraVST2_Editor(IPluginEditor& editor)
    : frameworkEditor(editor),
      className(Core::toWide(Core::format("nerra RTAS %08X", static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this))))) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = moduleHandle();
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows expects a system colour's index plus one here, so that colour 0 differs from no
    // brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    windowClass.lpszClassName = className.c_str();
    classRegistered = RegisterClassW(&windowClass) != 0;
}

CNerraVST2_Editor::~CNerraVST2_Editor() {
    close();  // a host may close the instance with its editor open
    if (classRegistered)
        UnregisterClassW(className.c_str(), moduleHandle());
}

bool CNerraVST2_Editor::getRect(Vst2::ERect** rect) {
    const EditorSize size = frameworkEditor.getSize();
    // Height comes before width: an editor 800 wide and 600 high gives {0, 0, 600, 800}.
    hostRect = {0, 0, static_cast<int16_t>(size.height), static_cast<int16_t>(size.width)};
    *rect = &hostRect;
    return true;
}

bool CNerraVST2_Editor::open(void* parentWindow) {
    if (!classRegistered || !parentWindow)
        return false;
    close();

    const EditorSize size = frameworkEditor.getSize();
    const HWND window = CreateWindowExW(0, className.c_str(), L"NERRA_VST2", WS_CHILD | WS_VISIBLE, 0, 0,
                                        static_cast<int>(size.width), static_cast<int>(size.height),
                                        static_cast<HWND>(parentWindow), nullptr, moduleHandle(), nullptr);
    if (!window)
        return false;
    // Stored before the framework opens, so that `close` can destroy the window if that fails.
    childWindow = window;
    ShowWindow(window, SW_SHOWNORMAL);
    if (!frameworkEditor.open(window)) {
        close();
        return false;
    }
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    return true;
}

void CNerraVST2_Editor::close() {
    if (!childWindow)
        return;
    // The framework's editor leaves while its parent window still exists.
    frameworkEditor.close();
    DestroyWindow(static_cast<HWND>(std::exchange(childWindow, nullptr)));
}
