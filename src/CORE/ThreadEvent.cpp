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
    signalled.store(false, std::memory_order_release);
    Platform::resetEvent(event);
}

void ThreadEvent::wait() {
    constexpr uint32_t kStepMs = 50;
    // The flag is read at every step: a `set` that overlaps a `reset` can leave it raised with the event cleared.
    while (!signalled.load(std::memory_order_acquire) && !Platform::waitForEvent(event, kStepMs))
        sleepMs(0);
}

}  // namespace Core::Threads
