/*
 * Drives the idle list from a windowless timer; start and stop must name the same callback to
 * share `ThreadTimer`'s state.
 */
#include "framework/IdleTimer.h"

#include "framework/IdleList.h"
#include "framework/win32/ThreadTimer.h"

namespace {

void onIdleTimer() {
    IdleList::instance().onTimer();
}

}  // namespace

IdleTimerId startIdleTimer(int periodMs) {
    return ThreadTimer<onIdleTimer>::start(periodMs);
}

void stopIdleTimer(IdleTimerId timer) {
    ThreadTimer<onIdleTimer>::stop(timer);
}
