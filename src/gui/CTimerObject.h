#pragma once

namespace Moxel {

/// [gui] A client of the module's timer. One system timer, running at the shortest period, serves them all, so a period
/// is cut to a multiple of that one. `onTimer` may register, unregister and destroy any timer, its own too.
class CTimerObject {
public:
    /// Unregisters the timer.
    virtual ~CTimerObject();

    virtual void onTimer([[maybe_unused]] int elapsedMs) {}
};

/// [gui] Adds the timer or changes its period. With `fireNow` it is called at once, with 0. False when the period is
/// not positive or the system timer does not run.
bool registerTimer(CTimerObject* timer, int periodMs, bool fireNow = false);
/// [gui] The timer is not called again. The system timer stops with the last one.
bool unregisterTimer(CTimerObject* timer);
/// [gui] Stops the system timer until the next registration; with `clear` the timers are forgotten as well.
void stopTimers(bool clear);
/// [gui] 0 without timers.
int smallestTimerPeriod();

}  // namespace Moxel
