/*
 * Connects the toolkit's clock, timers, OLE scope and PNG resources to Windows. Both timer
 * functions name the same ThreadTimer<timerProc>, so a timer is stopped by the class that started
 * it.
 */
#include "CORE/Shell.h"
#include "framework/win32/ThreadTimer.h"
#include "gui/Clock.h"
#include "gui/OleScope.h"
#include "gui/PNGStreams.h"
#include "gui/SystemTimer.h"

#include <windows.h>

#include <ole2.h>

namespace Moxel {

// Wraps to 0 after about 49.7 days, so times must be compared by their unsigned difference.
std::uint32_t getTickCountMs() {
    return GetTickCount();
}

SystemTimerId startSystemTimer(int periodMs) {
    return ThreadTimer<timerProc>::start(periodMs);
}

void stopSystemTimer(SystemTimerId timer) {
    ThreadTimer<timerProc>::stop(timer);
}

OleScope::OleScope() {
    if (SUCCEEDED(OleInitialize(nullptr)))
        initialisedThread = GetCurrentThreadId();
}

OleScope::~OleScope() {
    // OLE is initialised per thread, so only the thread whose OleInitialize succeeded may undo it,
    // once for each success.
    if (initialisedThread == GetCurrentThreadId())
        OleUninitialize();
}

bool PNGResourceStream::open(const ResourceReference& resource) {
    const auto module = static_cast<HMODULE>(Core::moduleHandle());
    const HRSRC found = FindResourceW(module, resource.name ? resource.name : MAKEINTRESOURCEW(resource.id), L"PNG");
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* first = loaded ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
    return first && setContent(Core::Bytes(first, first + SizeofResource(module, found)));
}

}  // namespace Moxel
