/*
 * Drives the timers and the clock with a simulated time, so that the calls and their elapsed times
 * are exact. Timer notes the milliseconds of each call and then runs an action, through which a
 * test interferes in the middle of a tick. The registered timers share one system timer, so each
 * test must leave none behind for the next.
 */
#include "gui/CTimerObject.h"
#include "gui/Clock.h"
#include "gui/Moxel_Animation.h"
#include "support/native/gui/FakeTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Moxel {
namespace {

struct Timer : CTimerObject {
    void onTimer(int elapsedMs) override {
        // Noted first, since no member may be touched once the action has run.
        calls.push_back(elapsedMs);
        std::function{action}();  // a copy: it may destroy this timer
    }

    std::vector<int> calls;
    std::function<void()> action = [] {};
};

TEST(Timers, ShareOneSystemTimerAtTheShortestPeriodThatStopsWithTheLast) {
    {
        Timer slow, fast, late;
        EXPECT_TRUE(registerTimer(&slow, 40));
        EXPECT_EQ(FakeTime::systemTimerPeriod(), 40);
        registerTimer(&fast, 15);
        registerTimer(&late, 500);
        // Registering again replaces the period of 500, and the flag asks for a call at once,
        // noted as 0.
        registerTimer(&late, 100, true);
        EXPECT_EQ(FakeTime::systemTimerPeriod(), 15);

        // Ticks come every 15 ms, and a timer is called on the last one that does not exceed its
        // period: 40 gives 30, and 100 gives 90.
        FakeTime::advance(90);
        EXPECT_EQ(slow.calls, std::vector(3, 30));
        EXPECT_EQ(fast.calls, std::vector(6, 15));
        EXPECT_EQ(late.calls, (std::vector{0, 90}));
    }
    EXPECT_EQ(FakeTime::systemTimerPeriod(), 0);
}

TEST(Timers, MayDestroyThemselvesAndOthersInATickEvenANestedOne) {
    auto first = std::make_unique<Timer>();
    auto second = std::make_unique<Timer>();
    Timer third;
    first->action = [&] {
        first.reset();
        second.reset();
        FakeTime::advance(10);  // as a message box does
    };
    for (Timer* timer : {first.get(), second.get(), &third})
        registerTimer(timer, 10);
    FakeTime::advance(10);
    // The third timer hears the nested tick and then the outer one, which goes on although two
    // timers vanished.
    EXPECT_EQ(third.calls.size(), 2u);
}

TEST(Timers, LeaveNothingBehindWhenTheSystemRefuses) {
    FakeTime::refuseTimers(true);
    // The timer dies at the end of this line, so an entry kept for it would dangle at the next
    // tick.
    EXPECT_FALSE(registerTimer(std::make_unique<Timer>().get(), 10));
    FakeTime::refuseTimers(false);

    Timer next;
    EXPECT_FALSE(registerTimer(&next, 0));
    EXPECT_TRUE(registerTimer(&next, 20));
    // An entry left over from the refused timer would make this 10.
    EXPECT_EQ(smallestTimerPeriod(), 20);
    FakeTime::advance(20);
    EXPECT_EQ(next.calls.size(), 1u);
}

TEST(Clock, FadesAndAnimationsRunAcrossItsWrap) {
    // 16 ms before the 32-bit count wraps. Read as signed it is -16, and 30 ms later it is 14, so
    // the difference is still 30.
    FakeTime::setTickCount(0xFFFFFFF0);
    Moxel_Animation once, looping;
    EXPECT_EQ(once.getProgress(), 1.0f) << "never started";
    looping.loop = true;
    once.start();
    looping.start();
    auto lastTick = static_cast<std::int32_t>(getTickCountMs());

    FakeTime::advance(30);
    EXPECT_EQ(elapsedFraction(lastTick, 2.0f), 0.25f);
    // The first call moved `lastTick` up to now, so no time is left for the second.
    EXPECT_EQ(elapsedFraction(lastTick, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(once.getProgress(), 0.3f);
    EXPECT_FALSE(once.isFinished());

    FakeTime::advance(120);
    EXPECT_EQ(once.getProgress(), 1.0f);
    // 150 ms are one and a half rounds of 100 ms: the looping animation is halfway again, the
    // other one stays at its end.
    EXPECT_EQ(looping.getProgress(), 0.5f);
    EXPECT_TRUE(once.isFinished());
    EXPECT_FALSE(looping.isFinished());
}

}  // namespace
}  // namespace Moxel
