#include "CORE/ThreadEvent.h"

#include "CORE/Platform.h"
#include "CORE/Threads.h"

namespace Core::Threads {

ThreadEvent::ThreadEvent() : event(Platform::createEvent()) {}

ThreadEvent::~ThreadEvent() {
    Platform::destroyEvent(event);
}

void ThreadEvent::set() {
    markSignalled();
    Platform::setEvent(event);
}

void ThreadEvent::reset() {
    if (uint32_t seen = changes; seen & kSignalled)
        changes.compare_exchange_strong(seen, seen + 1);
    Platform::resetEvent(event);
}

void ThreadEvent::wait() {
    constexpr uint32_t kStepMs = 50;
    // A `set` that overlaps a `reset` can leave the event out of step with the count, either way.
    for (const uint32_t seen = changes; !(seen & kSignalled) && changes == seen;) {
        if (!Platform::waitForEvent(event, kStepMs))
            sleepMs(0);
        else if (changes == seen)
            Platform::resetEvent(event);
    }
}

}  // namespace Core::Threads
