/*
 * Serves many timer objects from one system timer. Registering stores an entry with a countdown in
 * base periods; each tick lowers the countdowns and calls the timers that are due. Removal only
 * blanks an entry while a tick is running, and the outermost tick erases it. The methods nest
 * under one lock, which therefore has to be recursive.
 */
#include "gui/CTimerObject.h"

#include "CORE/CriticalSection.h"
#include "gui/Clock.h"
#include "gui/SystemTimer.h"

#include <algorithm>
#include <list>
#include <utility>

namespace Moxel {
namespace {

class TimerRegistry {
public:
    static TimerRegistry& instance() {
        static TimerRegistry registry;
        return registry;
    }

    /// A timer that outlived the library would call into unloaded code.
    ~TimerRegistry() { stop(true); }

    bool add(CTimerObject* timer, int periodMs, bool fireNow) {
        const Core::ScopedLock held(lock);
        // Only a shorter period restarts the system timer; a longer one is counted in ticks of the
        // present base.
        if (systemTimer == kNoSystemTimer || periodMs < smallestPeriod())
            restart(periodMs);

        // Registering a known timer overwrites its entry, so it is never called twice per period.
        auto entry = std::ranges::find(entries, timer, &Entry::timer);
        // With a base of 20 ms, a period of 50 ms becomes 50 / 20 = 2 ticks, or 40 ms.
        if (entry == entries.end())
            entry = entries.emplace(entries.end());
        *entry = {timer, periodMs, periodMs / basePeriodMs, getTickCountMs()};
        // Called after the entry is stored, so the timer can already unregister itself from here.
        if (fireNow)
            timer->onTimer(0);
        return systemTimer != kNoSystemTimer;
    }

    void remove(CTimerObject* timer) {
        const Core::ScopedLock held(lock);
        for (Entry& entry : entries)
            if (entry.timer == timer)
                entry.timer = nullptr;
        // 0 means that no live entry is left, even if blanked ones still wait to be erased.
        if (smallestPeriod() == 0)
            stop(false);
        dropRemoved();
    }

    void stop(bool clear) {
        const Core::ScopedLock held(lock);
        if (systemTimer != kNoSystemTimer)
            stopSystemTimer(std::exchange(systemTimer, kNoSystemTimer));
        if (clear)
            for (Entry& entry : entries)
                entry.timer = nullptr;
        dropRemoved();
    }

    int smallestPeriod() const {
        const Core::ScopedLock held(lock);
        int smallest = 0;
        for (const Entry& entry : entries)
            if (entry.timer && (smallest == 0 || entry.periodMs < smallest))
                smallest = entry.periodMs;
        return smallest;
    }

    void tick() {
        // Skips the tick if another thread holds the lock. A nested tick on the same thread gets
        // through.
        const Core::ScopedTryLock held(lock);
        if (!held)
            return;
        const std::uint32_t now = getTickCountMs();
        ++tickDepth;
        for (Entry& entry : entries) {
            if (!entry.timer || --entry.ticksLeft > 0)
                continue;
            // Reset before the call, so a nested tick sees a fresh countdown and a new
            // registration made by the timer is not overwritten.
            entry.ticksLeft = entry.periodMs / basePeriodMs;
            const auto elapsedMs = static_cast<int>(now - std::exchange(entry.lastTick, now));
            // A nested tick can leave lastTick later than this tick's now: 1000 - 1200 gives -200,
            // which is passed as 0.
            entry.timer->onTimer(std::max(elapsedMs, 0));
        }
        --tickDepth;
        dropRemoved();
    }

private:
    struct Entry {
        CTimerObject* timer = nullptr;  ///< null once removed
        int periodMs = 0;
        int ticksLeft = 0;
        std::uint32_t lastTick = 0;
    };

    void restart(int periodMs) {
        stop(false);
        basePeriodMs = periodMs;
        // The countdowns were in units of the old base, so they start again in the new one.
        for (Entry& entry : entries)
            entry.ticksLeft = entry.periodMs / basePeriodMs;
        systemTimer = startSystemTimer(periodMs);
    }

    void dropRemoved() {
        // Erasing during a tick would destroy the node the loop stands on. Additions are harmless,
        // since a list keeps its other nodes in place.
        if (tickDepth == 0)
            entries.remove_if([](const Entry& entry) { return !entry.timer; });
    }

    Core::CriticalSection lock;
    std::list<Entry> entries;
    SystemTimerId systemTimer = kNoSystemTimer;
    int basePeriodMs = 1;
    int tickDepth = 0;  ///< a timer that shows a message box lets further ticks in
};

}  // namespace

CTimerObject::~CTimerObject() {
    unregisterTimer(this);
}

bool registerTimer(CTimerObject* timer, int periodMs, bool fireNow) {
    // Rejecting periods below 1 also keeps zero out of basePeriodMs, which is a divisor.
    return timer && periodMs > 0 && TimerRegistry::instance().add(timer, periodMs, fireNow);
}

bool unregisterTimer(CTimerObject* timer) {
    TimerRegistry::instance().remove(timer);
    return true;
}

void stopTimers(bool clear) {
    TimerRegistry::instance().stop(clear);
}

int smallestTimerPeriod() {
    return TimerRegistry::instance().smallestPeriod();
}

void timerProc() {
    TimerRegistry::instance().tick();
}

}  // namespace Moxel
