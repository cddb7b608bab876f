#pragma once

#include <atomic>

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
    void markSignalled() { signalled.store(true, std::memory_order_release); }
    /// [any] Returns when the event is signalled. There is no time-out.
    void wait();

private:
    void* event;
    std::atomic<bool> signalled{false};
};

}  // namespace Core::Threads
