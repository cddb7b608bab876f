#pragma once

#include <atomic>
#include <cstdint>

namespace Core::Threads {

/// A manual-reset event, private to the process. It starts unsignalled.
class ThreadEvent {
public:
    ThreadEvent();
    virtual ~ThreadEvent();
    ThreadEvent(const ThreadEvent&) = delete;
    ThreadEvent& operator=(const ThreadEvent&) = delete;

    /// [any] Wakes every waiter; later waits return at once until `reset`.
    void set();
    /// [any]
    void reset();
    /// [any] Lets later waits return at once until `reset`, without waking anybody.
    void markSignalled() { changes.fetch_or(kSignalled); }
    /// [any] Returns when the event is signalled. There is no time-out.
    void wait();

private:
    static constexpr uint32_t kSignalled = 1;

    /// Counts the changes of state, so it is odd while signalled. It alone decides; `event` only wakes the waiters.
    std::atomic<uint32_t> changes{0};
    void* event;
};

}  // namespace Core::Threads
