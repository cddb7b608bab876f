#include "framework/IdleTimer.h"

#include "framework/IdleList.h"

#include <windows.h>

namespace {

void CALLBACK onIdleTimer(HWND, UINT, UINT_PTR, DWORD) {
    IdleList::instance().onTimer();
}

}  // namespace

IdleTimerId startIdleTimer(int periodMs) {
    // Without a window Windows picks the id; naming one would take over a timer of the host's that has it.
    return SetTimer(nullptr, 0, static_cast<UINT>(periodMs), onIdleTimer);
}

void stopIdleTimer(IdleTimerId timer) {
    KillTimer(nullptr, timer);
}
