#include "CORE/ThreadEvent.h"

#include "CORE/Platform.h"
#include "CORE/Threads.h"

namespace Core::Threads {

struct ThreadEvent::Wakeup {
    const Platform::EventHandle event = Platform::createEvent();
    std::atomic<uint32_t> holders{1};  // the object itself

    void hold() { holders.fetch_add(1); }
    void release() {
        if (holders.fetch_sub(1) == 1) {
            Platform::destroyEvent(event);
            delete this;
        }
    }
};

ThreadEvent::ThreadEvent() : wakeup(new Wakeup) {}

ThreadEvent::~ThreadEvent() {
    wakeup->release();
}

void ThreadEvent::set() {
    Wakeup* const held = wakeup;
    held->hold();
    markSignalled();  // from here on a waiter may return and destroy the object
    Platform::setEvent(held->event);
    held->release();
}

void ThreadEvent::reset() {
    if (uint32_t seen = changes; seen & kSignalled)
        changes.compare_exchange_strong(seen, seen + 1);
    Platform::resetEvent(wakeup->event);
}

void ThreadEvent::wait() {
    constexpr uint32_t kStepMs = 50;
    // A `set` that overlaps a `reset` can leave the event out of step with the count, either way.
    for (const uint32_t seen = changes; !(seen & kSignalled) && changes == seen;) {
        if (!Platform::waitForEvent(wakeup->event, kStepMs))
            sleepMs(0);
        else if (changes == seen)
            Platform::resetEvent(wakeup->event);
    }
}

}  // namespace Core::Threads
