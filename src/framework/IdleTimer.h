#pragma once

#include <cstdint>

using IdleTimerId = uintptr_t;
inline constexpr IdleTimerId kNoIdleTimer = 0;

/// [gui] Has the calling thread's message loop call `IdleList::onTimer`; kNoIdleTimer when that fails.
IdleTimerId startIdleTimer(int periodMs);
void stopIdleTimer(IdleTimerId timer);
