// Locks, events and threads from the standard library, which the thread sanitizer understands.

#include "CORE/Threads.h"

#include "CORE/CriticalSection.h"
#include "CORE/Platform.h"
#include "support/native/CORE/FakeSystem.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

std::recursive_mutex* mutexOf(const CriticalSectionHandle& handle) {
    return static_cast<std::recursive_mutex*>(handle.section);
}

std::atomic<int> eventDelayMs{0};

// Stays set until resetEvent: a successful wait doesn't clear it, so one setEvent lets every
// waiter through, as well as those who come later.
struct Event {
    /// Read before the lock is taken, so that the sanitizers see an event used after it was destroyed, where locking
    /// a destroyed mutex would only hang.
    bool destroyed = false;
    std::mutex mutex;
    std::condition_variable changed;
    bool isSet = false;
};

void storeEvent(void* handle, bool isSet) {
    auto& event = *static_cast<Event*>(handle);
    if (event.destroyed)
        std::abort();
    // Notifying under the lock keeps a woken waiter inside waitForEvent until notify_all is done,
    // so the event can't be destroyed on the strength of that wait while it is still being
    // notified.
    const std::lock_guard held(event.mutex);
    event.isSet = isSet;
    event.changed.notify_all();
}

// The mutex puts waiters in line, because two threads must not join one std::thread at the same
// time. The second finds it no longer joinable and returns at once.
struct Thread {
    std::mutex joining;
    std::thread thread;
};

}  // namespace

void FakeSystem::delayEvents(int milliseconds) {
    eventDelayMs.store(milliseconds, std::memory_order_relaxed);
}

void criticalSectionCreate(CriticalSectionHandle& handle) {
    // Recursive, so a thread may enter a section that it already holds; it must then leave as many
    // times as it entered.
    handle.section = new std::recursive_mutex;
}

void criticalSectionDestroy(CriticalSectionHandle& handle) {
    delete mutexOf(handle);
    handle.section = nullptr;
}

void criticalSectionEnter(const CriticalSectionHandle& handle) {
    mutexOf(handle)->lock();
}

bool criticalSectionTryEnter(const CriticalSectionHandle& handle) {
    return mutexOf(handle)->try_lock();
}

void criticalSectionLeave(const CriticalSectionHandle& handle) {
    mutexOf(handle)->unlock();
}

ThreadHandle startThread(ThreadRoutine routine, void* parameter, ThreadPriority) {
    return new Thread{{}, std::thread(routine, parameter)};
}

ThreadHandle createWorkerThread(ThreadRoutine routine, void* parameter, ThreadPriority priority) {
    return startThread(routine, parameter, priority);
}

uint32_t waitForHandle(ThreadHandle handle) {
    // A null handle gives UINT32_MAX, which sets it apart from the 0 of a finished thread.
    if (!handle)
        return UINT32_MAX;
    auto& thread = *static_cast<Thread*>(handle);
    const std::lock_guard held(thread.joining);
    if (thread.thread.joinable())
        thread.thread.join();
    return 0;
}

void closeHandleIfSet(ThreadHandle handle) {
    auto* thread = static_cast<Thread*>(handle);
    // Destroying a joinable std::thread would terminate the program. Closing the handle of a
    // thread that nobody waited for lets it run on by itself.
    if (thread && thread->thread.joinable())
        thread->thread.detach();
    delete thread;
}

void sleepMs(int32_t milliseconds) {
    std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t Core::currentThreadId() {
    // Numbers are given out on each thread's first call, starting at 1, and stay the same for the
    // life of that thread.
    static std::atomic<uint32_t> lastId{0};
    thread_local const uint32_t id = lastId.fetch_add(1, std::memory_order_relaxed) + 1;
    return id;
}

namespace Core::Platform {

EventHandle createEvent() {
    return new Event;
}

void destroyEvent(EventHandle event) {
    static_cast<Event*>(event)->destroyed = true;
    delete static_cast<Event*>(event);
}

void setEvent(EventHandle event) {
    // The delay comes before the event changes and without its lock, so waiters go on seeing it
    // unset and may time out meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(eventDelayMs.load(std::memory_order_relaxed)));
    storeEvent(event, true);
}

void resetEvent(EventHandle event) {
    storeEvent(event, false);
}

bool waitForEvent(EventHandle handle, uint32_t milliseconds) {
    auto& event = *static_cast<Event*>(handle);
    std::unique_lock held(event.mutex);
    // The predicate is tested before the first sleep and after each wake-up, so an event that is
    // already set returns at once and a spurious wake-up doesn't count. On a timeout the result is
    // the state at that moment.
    return event.changed.wait_for(held, std::chrono::milliseconds(milliseconds), [&] { return event.isSet; });
}

}  // namespace Core::Platform
