#include "CORE/CriticalSection.h"
#include "CORE/FunctionThread.h"
#include "CORE/ThreadEvent.h"

#include <gtest/gtest.h>

using Core::Threads::ThreadEvent;

TEST(Threads, ALockIsRecursiveAndRefusesOthersUntilFullyLeft) {
    Core::CriticalSection lock;
    const auto otherThreadEnters = [&] {
        bool entered = false;
        FunctionThread([&] { entered = static_cast<bool>(Core::ScopedTryLock(lock)); }).join();
        return entered;
    };
    {
        const Core::ScopedLock held(lock);
        EXPECT_TRUE(Core::ScopedTryLock(lock));
        EXPECT_FALSE(otherThreadEnters());
    }
    EXPECT_TRUE(otherThreadEnters());
}

TEST(Threads, TwoEventsHandWorkToAWorkerAndStopIt) {
    struct Work {
        ThreadEvent ready, done;
        bool stop = false;
        int count = 0;
    } work;
    const ThreadRoutine routine = [](void* parameter) -> unsigned long {
        for (Work& shared = *static_cast<Work*>(parameter);;) {
            shared.ready.wait();
            shared.ready.reset();
            if (shared.stop)
                return 0;
            ++shared.count;
            shared.done.set();
        }
    };
    const ThreadHandle worker = createWorkerThread(routine, &work, ThreadPriority::kBelowNormal);
    ASSERT_NE(worker, nullptr);
    work.done.markSignalled();
    for (int i = 0; i < 200; ++i) {
        work.done.wait();
        work.done.reset();
        EXPECT_EQ(work.count, i);
        work.ready.set();
    }
    work.done.wait();
    work.stop = true;
    work.ready.set();
    stopThread(worker);
    EXPECT_EQ(work.count, 200);
}

TEST(Threads, AFunctionThreadMayJoinAndDestroyItself) {
    ThreadEvent constructed;
    const auto finished = std::make_shared<ThreadEvent>();
    std::unique_ptr<FunctionThread> thread;
    thread = std::make_unique<FunctionThread>([&, finished] {
        constructed.wait();
        EXPECT_FALSE(thread->isOtherThread());
        thread->join();
        thread.reset();
        finished->set();
    });
    EXPECT_TRUE(thread->isOtherThread());
    constructed.set();
    finished->wait();
}
