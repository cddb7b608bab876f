#pragma once

#include <cstdint>

using ThreadHandle = void*;
using ThreadRoutine = unsigned long (*)(void* parameter);

/// The values are those of Windows.
enum class ThreadPriority : int32_t { kLowest = -2, kBelowNormal = -1, kNormal = 0 };

/// [any] Starts a thread that may run on the first 32 processors; null when that fails.
ThreadHandle createWorkerThread(ThreadRoutine routine, void* parameter, ThreadPriority priority);
/// [any] Starts a thread and leaves its affinity alone; null when that fails.
ThreadHandle startThread(ThreadRoutine routine, void* parameter, ThreadPriority priority);
/// [any] Waits for the thread to return and closes its handle; null is ignored. Threads are never terminated from
/// outside: raise its stop flag and wake it first.
void stopThread(ThreadHandle thread);
/// [any] Waits without time-out for the thread to end; 0 when it has.
uint32_t waitForHandle(ThreadHandle thread);
/// [any] Closes the handle unless it is null.
void closeHandleIfSet(ThreadHandle thread);
/// [any]
void sleepMs(int32_t milliseconds);

namespace Core {

/// [any] Identifies the calling thread; never 0.
uint32_t currentThreadId();

}  // namespace Core
