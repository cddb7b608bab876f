/*
 * Measures what this process holds at the moment: private memory, handles, threads, windows and
 * GDI objects. ProcessCounters::now takes the counts one after another by walking the system's own
 * lists or trying possible handle values, so other threads may change things in between.
 */
#include "host/ProcessCounters.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>

namespace Host {
namespace {

size_t committedPrivateBytes() {
    size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Steps from region to region, each starting where the last one ended, until VirtualQuery
    // fails beyond the top of the address space.
    for (auto* at = static_cast<std::uint8_t*>(nullptr); VirtualQuery(at, &region, sizeof(region)) == sizeof(region);
         at = static_cast<std::uint8_t*>(region.BaseAddress) + region.RegionSize)
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
    return total;
}

/// Wine's answer to GetProcessHandleCount is always 0, so every handle value is tried.
int openHandles() {
    constexpr std::uintptr_t kHighestTried = 0x20000;
    int count = 0;
    // Handle values are multiples of 4, so 32767 candidates are tried; handles from kHighestTried
    // up are not counted.
    for (std::uintptr_t value = 4; value < kHighestTried; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
    }
    return count;
}

// The snapshot lists the threads of the whole system, hence the comparison of owners. Returns -1
// if there is no snapshot.
int threadsOf(DWORD process) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return -1;
    int count = 0;
    THREADENTRY32 entry{.dwSize = sizeof(THREADENTRY32)};
    for (BOOL found = Thread32First(snapshot, &entry); found; found = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == process ? 1 : 0;
    CloseHandle(snapshot);
    return count;
}

/// Windows has a counter for these, but Wine answers 0; the low word of such a handle is its place in the table.
int liveGdiObjects() {
    int count = 0;
    for (ULONG_PTR slot = 1; slot <= 0xFFFF; ++slot)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0 ? 1 : 0;
    return count;
}

BOOL CALLBACK countChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK countOwnWindow(HWND window, LPARAM count) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == GetCurrentProcessId()) {
        ++*reinterpret_cast<int*>(count);
        // EnumWindows reports top-level windows only. EnumChildWindows goes down through all
        // levels itself, so countChild must not recurse.
        EnumChildWindows(window, countChild, count);
    }
    return TRUE;
}

}  // namespace

ProcessCounters ProcessCounters::now() {
    ProcessCounters counters;
    counters.privateBytes = committedPrivateBytes();
    counters.handles = openHandles();
    counters.threads = threadsOf(GetCurrentProcessId());
    EnumWindows(countOwnWindow, reinterpret_cast<LPARAM>(&counters.windows));
    counters.gdiObjects = liveGdiObjects();
    return counters;
}

}  // namespace Host
