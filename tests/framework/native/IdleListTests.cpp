/*
 * Checks that one timer serves all editors in the shared list, skips those that aren't open and
 * stops when the last is removed. The list outlives the test, so each editor has to be removed
 * again.
 */
#include "../FakeEditor.h"
#include "framework/IdleList.h"
#include "support/native/framework/FakeIdleTimer.h"

#include <gtest/gtest.h>

#include <thread>

TEST(IdleListThreads, OneTimerServesTheOpenEditorsWhileThereAreAny) {
    IdleList& list = IdleList::instance();
    std::string calls;
    FakeEditor first, closed, last;
    first.opened = last.opened = true;
    first.onIdle = [&] { calls += 'f'; };
    closed.onIdle = [&] { calls += 'c'; };
    last.onIdle = [&] { calls += 'l'; };
    for (FakeEditor* editor : {&first, &closed, &last})
        list.add(editor);
    list.onTimer();
    EXPECT_EQ(calls, "fl");
    EXPECT_EQ(runningIdleTimers(), 1);

    // The nested call on the same thread reaches last once, and the outer round goes on to it
    // afterwards, hence "ll". The call from the other thread adds nothing.
    first.onIdle = [&] {
        list.remove(&first);
        list.remove(&closed);
        std::jthread([&] { list.onTimer(); }).join();  // finds the list busy
        list.onTimer();                                // as under a dialog
    };
    calls.clear();
    list.onTimer();
    EXPECT_EQ(calls, "ll");

    list.remove(&last);
    EXPECT_EQ(runningIdleTimers(), 0);
}
