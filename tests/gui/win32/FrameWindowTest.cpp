/*
 * Runs the editor in a real child window and checks how system messages become input, drawing and
 * cleanup. Messages are sent straight to the window procedure, while painting and timers need
 * pumpUntil(), which keeps the queue moving. open() may be used several times in a test: it makes
 * a new frame with a new probe, and notes the window and its class name so that
 * leftNothingBehind() can look for both after the end.
 */
#include "gui/CFrame.h"
#include "gui/CMoxeltraEditor.h"
#include "gui/CTimerObject.h"
#include "gui/win32/VirtualKeys.h"
#include "support/gui/Probe.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <objbase.h>

#include <thread>

namespace Moxel {
namespace {

struct ScalableEditor : CMoxeltraEditor {
    ScalableEditor() : CMoxeltraEditor(nullptr) { setSize(100, 80); }
    using CMoxeltraEditor::scale;
};

/// Runs the message loop until the condition holds; false after some seconds.
bool pumpUntil(const std::function<bool()>& done) {
    // 2000 rounds of 5 ms make at least ten seconds. The condition is asked once more at the end,
    // so success in the last round counts.
    for (int i = 0; i < 2000 && !done(); ++i) {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
        Sleep(5);
    }
    return done();
}

/// Whether a timer goes on firing. One that does would call into the library after it was unloaded.
bool leavesATimerRunning() {
    bool fired = false;
    // The first round clears away messages that were queued before the timer was stopped. Just the
    // second one decides, as `fired` starts anew.
    for (int round = 0; round < 2; ++round) {
        Sleep(60);
        fired = false;
        for (MSG message; PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE); fired = true)
            DispatchMessageW(&message);
    }
    return fired;
}

class FrameWindow : public testing::Test {
protected:
    ~FrameWindow() override {
        // The editor closes before its parent is destroyed, and may have been closed by the test
        // already.
        editor.close();
        DestroyWindow(host);
    }

    void open(double scale = 1.0) {
        editor.scale = scale;
        editor.open(host);
        window = static_cast<HWND>(editor.getWindowHandle());
        probe = editor.getFrame()->addNew<Probe>(CRect(10, 10, 60, 30), log, "p");
        // Noted while the window lives, as a destroyed one cannot be asked for its class.
        GetClassNameW(window, className, 64);
    }
    void send(UINT message, WPARAM wParam, int x = 20, int y = 20) {
        SendMessageW(window, message, wParam, MAKELPARAM(x, y));
    }
    COLORREF shown(int x, int y) const {
        const HDC device = GetDC(window);
        const COLORREF color = GetPixel(device, x, y);
        ReleaseDC(window, device);
        return color;
    }
    bool leftNothingBehind() const {
        WNDCLASSW found;
        return !IsWindow(window) && !GetClassInfoW(GetModuleHandleW(nullptr), className, &found);
    }

    /// One for all tests: Wine takes seconds to withdraw a top-level window.
    static HWND topLevel() {
        static const HWND shared =
            CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 30, 40, 200, 160,
                            nullptr, nullptr, nullptr, nullptr);
        return shared;
    }

    HWND host = CreateWindowW(L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 200, 160, topLevel(),
                              nullptr, nullptr, nullptr);
    EventLog log;
    ScalableEditor editor;
    HWND window = nullptr;
    Probe* probe = nullptr;
    wchar_t className[64] = {};
};

TEST_F(FrameWindow, ShowsTheViewsUprightAndScaledOnTheIdleTimer) {
    for (const int scale : {1, 2}) {
        open(scale);
        probe->color = {250, 200, 60, 255};
        // The probe ends at (60, 30), so this is near its lower right corner. Upside down in a
        // frame 80 high, the row checked below at 60 would show row 20 or so, which lies in the
        // probe.
        EXPECT_TRUE(pumpUntil([&] { return shown(55 * scale, 25 * scale) == RGB(250, 200, 60); })) << scale;
        EXPECT_EQ(shown(55 * scale, 60 * scale), RGB(0, 0, 0));
    }
}

TEST_F(FrameWindow, TurnsMessagesIntoInputInFrameCoordinates) {
    open(2.0);
    // At a scale of 2, (100, 50) in the window is (50, 25) in the frame.
    send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 100, 50);
    EXPECT_EQ(GetCapture(), window);
    send(WM_MOUSEMOVE, MK_LBUTTON, -10, 50);
    send(WM_LBUTTONUP, 0, 100, 50);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(log.take(), "p down 50,25 0x12; p move -5,25 0x2; p up 50,25");

    // Wheel messages carry screen coordinates, so the top-level window's corner (30, 40) is added.
    // One notch is 120, which makes -240 two notches.
    send(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 30 + 100, 40 + 50);
    // The second press of a double click arrives as a press of its own: 0x400 is added to 0x20 for
    // control and 0x8 for the button.
    send(WM_RBUTTONDBLCLK, MK_RBUTTON | MK_CONTROL, 100, 50);
    EXPECT_EQ(log.take(), "p wheel -2 50,25; p down 50,25 0x428");
}

TEST_F(FrameWindow, LosingTheMouseEndsThePressButASecondButtonKeepsItsOwn) {
    open();
    send(WM_LBUTTONDOWN, MK_LBUTTON);
    // The second button ends the first one's press before it starts its own.
    send(WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON);
    EXPECT_EQ(log.take(), "p down 20,20 0x2; p up 20,20; p down 20,20 0xa");
    // Windows tells the window that it lost the capture. That ends the press, and the late button
    // message below has nothing left to release.
    SetCapture(host);
    EXPECT_EQ(log.take(), "p up 20,20");
    send(WM_LBUTTONUP, 0);
    EXPECT_EQ(log.take(), "");
}

TEST_F(FrameWindow, KeysThatNoViewUsesGoToTheHost) {
    open();
    probe->usedKey = kKeyUp;
    for (const WPARAM key : {VK_UP, int{'A'}, VK_SPACE})
        send(WM_KEYDOWN, key);
    std::vector<WPARAM> passedOn;
    // Unused keys are posted on, so they are found in the queue. VK_UP was used by the probe and
    // is missing.
    for (MSG message; PeekMessageW(&message, topLevel(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);)
        passedOn.push_back(message.wParam);
    EXPECT_EQ(log.take(), "p key");
    EXPECT_EQ(passedOn, (std::vector<WPARAM>{'A', VK_SPACE}));

    const std::pair<int, int> keys[] = {{VK_DOWN, 14}, {VK_SELECT, 17}, {VK_EXECUTE, 0}, {VK_NUMPAD9, 33}, {'9', 57},
                                        {'8', 0},      {VK_DIVIDE, 39}, {VK_F12, 51},    {VK_F13, 0}};
    for (const auto& [windowsKey, expected] : keys)
        EXPECT_EQ(translateVirtualKey(windowsKey), expected) << windowsKey;
}

TEST_F(FrameWindow, LeavesNoWindowOrClassBehindHoweverItEnds) {
    // Closed from outside, closed by a view that is handling a press, and closed after the host's
    // window took the editor's with it. In the last case, marking and idling must bear the lost
    // window.
    const std::function<void()> endings[] = {
        [&] { editor.close(); },
        [&] {
            probe->whenPressed = [&] { editor.close(); };
            send(WM_LBUTTONDOWN, MK_LBUTTON);
        },
        [&] {
            DestroyWindow(host);
            probe->setDirty();
            editor.idle();
            editor.close();
        },
    };
    for (const auto& end : endings) {
        open();
        // Shows that the check can fail at all, before its success is relied on.
        ASSERT_FALSE(leftNothingBehind());
        end();
        EXPECT_TRUE(leftNothingBehind()) << &end - endings;
    }
}

TEST_F(FrameWindow, AnotherThreadMayCloseItWhileItPaints) {
    for (int i = 0; i < 20; ++i) {
        open();
        const std::jthread other([&] { editor.close(); });
        // A window can be destroyed only by the thread that made it, so this one has to keep
        // serving messages while the other closes the editor. The thread is joined before the next
        // round opens it again.
        EXPECT_TRUE(pumpUntil([&] { return leftNothingBehind(); }));
    }
    EXPECT_FALSE(leavesATimerRunning());
}

TEST(Ole, AnEditorNeverUndoesTheHostsInitialisation) {
    // The query fails on a thread where COM is not initialised.
    const auto isInitialised = [] {
        APTTYPE type;
        APTTYPEQUALIFIER qualifier;
        return SUCCEEDED(CoGetApartmentType(&type, &qualifier));
    };
    std::unique_ptr<ScalableEditor> madeElsewhere;
    std::jthread([&] { madeElsewhere = std::make_unique<ScalableEditor>(); }).join();
    // Initialisation is counted for each thread, so a fresh one starts from zero. First an editor
    // from another thread ends here and must leave the host's count alone. Then one that is made
    // and ended here must take back just its own.
    std::jthread([&] {
        OleInitialize(nullptr);
        madeElsewhere.reset();
        EXPECT_TRUE(isInitialised());
        OleUninitialize();

        std::make_unique<ScalableEditor>().reset();
        EXPECT_FALSE(isInitialised());

        CoInitializeEx(nullptr, COINIT_MULTITHREADED);  // OLE cannot be initialised on such a thread
        // The editor's attempt fails here, so it must not undo what it did not do.
        std::make_unique<ScalableEditor>().reset();
        EXPECT_TRUE(isInitialised());
        CoUninitialize();
    }).join();
}

TEST(Timers, AreDrivenByTheMessageLoopUntilAnyThreadStopsThem) {
    struct : CTimerObject {
        void onTimer(int) override { ++calls; }
        int calls = 0;
    } timer;
    ASSERT_TRUE(registerTimer(&timer, 15));
    EXPECT_TRUE(pumpUntil([&] { return timer.calls >= 2; }));

    // The timer belongs to the thread that runs the loop, yet after this join no more messages of
    // it may keep coming.
    std::jthread([&] { unregisterTimer(&timer); }).join();
    EXPECT_FALSE(leavesATimerRunning());
}

}  // namespace
}  // namespace Moxel
