#pragma once

#include <atomic>
#include <cstdint>

namespace Core::Threads {

/// A manual-reset event, private to the process. It starts unsignalled.
///
/// A waiter may destroy the event as soon as its `wait` returns, even while the `set` that woke it is still running:
/// once `set` has marked the event signalled, it touches nothing of the object.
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

    /// The platform event that wakes the waiters. It lives apart from the object and is held by the object and by
    /// every `set` in progress; the last to let go closes it. So a `set` that has let a waiter return can still wake
    /// the platform event after the waiter has destroyed the object.
    struct Wakeup;

    /// Counts the changes of state, so it is odd while signalled. It alone decides; the platform event only wakes.
    std::atomic<uint32_t> changes{0};
    Wakeup* const wakeup;
};

}  // namespace Core::Threads
