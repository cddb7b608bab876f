/*
 * Checks that the real Windows timer calls an open editor's onIdle. Ticks arrive only while this
 * thread dispatches messages, so the loop runs until two were counted.
 */
#include "../FakeEditor.h"
#include "framework/IdleList.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(IdleTimer, TicksFromTheMessageLoop) {
    int ticks = 0;
    FakeEditor editor;
    editor.opened = true;
    editor.onIdle = [&] { ++ticks; };
    IdleList::instance().add(&editor);
    for (MSG message; ticks < 2 && GetMessageW(&message, nullptr, 0, 0) > 0;)
        DispatchMessageW(&message);
    IdleList::instance().remove(&editor);
    EXPECT_EQ(ticks, 2);
}
