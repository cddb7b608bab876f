/*
 * Wraps Win32 critical sections, threads, events and sleeping behind handle types. A critical
 * section has to be created before it is entered, and destroyed once no thread holds it or waits
 * for it. Threads and events are both kernel handles, so closeHandleIfSet releases either kind and
 * ignores null.
 */
#include "CORE/Threads.h"

#include "CORE/CriticalSection.h"
#include "CORE/Platform.h"

#include <windows.h>

namespace {

constexpr DWORD kSpinCount = 0x80000400;  // 1024 spins; the high bit allocates the wait event at once
constexpr DWORD_PTR kFirst32Processors = 0xFFFFFFFF;

CRITICAL_SECTION* sectionOf(const CriticalSectionHandle& handle) {
    return static_cast<CRITICAL_SECTION*>(handle.section);
}

}  // namespace

void criticalSectionCreate(CriticalSectionHandle& handle) {
    handle.section = new CRITICAL_SECTION{};
    InitializeCriticalSectionAndSpinCount(sectionOf(handle), kSpinCount);
}

void criticalSectionDestroy(CriticalSectionHandle& handle) {
    // DeleteCriticalSection must not be given null, while delete may. Clearing the handle
    // afterwards makes a second destroy do nothing.
    if (handle.section)
        DeleteCriticalSection(sectionOf(handle));
    delete sectionOf(handle);
    handle.section = nullptr;
}

void criticalSectionEnter(const CriticalSectionHandle& handle) {
    EnterCriticalSection(sectionOf(handle));
}

bool criticalSectionTryEnter(const CriticalSectionHandle& handle) {
    return TryEnterCriticalSection(sectionOf(handle));
}

void criticalSectionLeave(const CriticalSectionHandle& handle) {
    LeaveCriticalSection(sectionOf(handle));
}

ThreadHandle startThread(ThreadRoutine routine, void* parameter, ThreadPriority priority) {
    const HANDLE thread = CreateThread(nullptr, 0, routine, parameter, 0, nullptr);
    // A new thread starts at normal priority, so that value needs no call. The routine may already
    // be running by now.
    if (thread && priority != ThreadPriority::kNormal)
        SetThreadPriority(thread, static_cast<int>(priority));
    return thread;
}

ThreadHandle createWorkerThread(ThreadRoutine routine, void* parameter, ThreadPriority priority) {
    const HANDLE thread = startThread(routine, parameter, priority);
    if (thread)
        SetThreadAffinityMask(thread, kFirst32Processors);
    return thread;
}

uint32_t waitForHandle(ThreadHandle thread) {
    return WaitForSingleObject(thread, INFINITE);
}

void closeHandleIfSet(ThreadHandle thread) {
    if (thread)
        CloseHandle(thread);
}

void sleepMs(int32_t milliseconds) {
    // Cast directly, -1 would become INFINITE and never return. Zero just gives up the rest of the
    // time slice.
    Sleep(milliseconds > 0 ? static_cast<DWORD>(milliseconds) : 0);
}

uint32_t Core::currentThreadId() {
    return GetCurrentThreadId();
}

namespace Core::Platform {

EventHandle createEvent() {
    // Manual reset: once set, the event stays set until resetEvent.
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

void destroyEvent(EventHandle event) {
    closeHandleIfSet(event);
}

void setEvent(EventHandle event) {
    SetEvent(event);
}

void resetEvent(EventHandle event) {
    ResetEvent(event);
}

bool waitForEvent(EventHandle event, uint32_t milliseconds) {
    return WaitForSingleObject(event, milliseconds) == WAIT_OBJECT_0;
}

}  // namespace Core::Platform
