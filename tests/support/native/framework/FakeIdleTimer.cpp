/*
 * Keeps just a count of running timers: starting one returns the new count as its id, and stopping
 * ignores the id.
 */
#include "support/native/framework/FakeIdleTimer.h"

#include "framework/IdleTimer.h"

#include <atomic>

namespace {

std::atomic<int> running{0};

}  // namespace

int runningIdleTimers() {
    return running;
}

IdleTimerId startIdleTimer(int /*periodMs*/) {
    return static_cast<IdleTimerId>(++running);
}

void stopIdleTimer(IdleTimerId /*timer*/) {
    --running;
}
