#pragma once

#include <windows.h>

#include <atomic>

/// One timer without a window, which has the message loop of the thread that started it call `onTick`.
///
/// Only that thread can kill it. Stopped by another, it kills itself when it next fires, so that it does not stay
/// behind to call into a library that has been unloaded.
template <void (*onTick)()>
class ThreadTimer {
public:
    /// [gui] The timer's id; 0 on failure.
    static UINT_PTR start(int periodMs) {
        owner = GetCurrentThreadId();
        // Without a window Windows picks the id; naming one would take over a timer of the host's that has it.
        return running = SetTimer(nullptr, 0, static_cast<UINT>(periodMs), onTimer);
    }

    /// [any]
    static void stop(UINT_PTR timer) {
        running = 0;
        if (GetCurrentThreadId() == owner)
            KillTimer(nullptr, timer);
    }

private:
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR timer, DWORD) {
        if (timer == running && GetCurrentThreadId() == owner)
            onTick();
        else
            KillTimer(nullptr, timer);
    }

    static inline constinit std::atomic<UINT_PTR> running{0};
    static inline constinit std::atomic<DWORD> owner{0};
};
