#pragma once

#include "gui/CFrame.h"
#include "gui/CMoxeltraEditor.h"
#include "host/EditorWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace Moxel {

/// An empty editor, open in a real window.
class WindowTest : public testing::Test {
public:
    WindowTest() {
        editor.setSize(300, 200);
        editor.open(window.handle());
        window.show({300, 200});
    }

    CFrame& frame() const { return *editor.getFrame(); }
    HWND frameWindow() const { return static_cast<HWND>(editor.getWindowHandle()); }

    /// Where a window lies in the frame.
    CRect rectOf(HWND other) const {
        RECT rect{};
        GetWindowRect(other, &rect);
        MapWindowPoints(nullptr, frameWindow(), reinterpret_cast<POINT*>(&rect), 2);
        return CRect(rect.left, rect.top, rect.right, rect.bottom);
    }

    /// Runs `action` inside the modal loop of the next window of that class, which it must bring to an end.
    static void whenShown(const wchar_t* windowClass, std::function<void(HWND)> action) {
        static std::pair<const wchar_t*, std::function<void(HWND)>> awaited;
        awaited = {windowClass, std::move(action)};
        SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR timer, DWORD) {
            if (const HWND shown = findVisible(awaited.first)) {
                KillTimer(nullptr, timer);
                awaited.second(shown);
            }
        });
    }

    Host::EditorWindow window{"Controls", [] {}};
    CMoxeltraEditor editor{nullptr};

private:
    static HWND findVisible(const wchar_t* windowClass) {
        for (HWND each = nullptr; (each = FindWindowExW(nullptr, each, windowClass, nullptr));) {
            if (IsWindowVisible(each) && GetWindowThreadProcessId(each, nullptr) == GetCurrentThreadId())
                return each;
        }
        return nullptr;
    }
};

}  // namespace Moxel
