#pragma once

#include <cstdint>

namespace Moxel {

using SystemTimerId = std::uintptr_t;
inline constexpr SystemTimerId kNoSystemTimer = 0;

/// [gui] Has the calling thread's message loop call `timerProc`; kNoSystemTimer when that fails. Defined by the
/// platform.
SystemTimerId startSystemTimer(int periodMs);
void stopSystemTimer(SystemTimerId timer);

/// [gui] One tick of the registered `CTimerObject`s; skipped while another thread is using their list.
void timerProc();

}  // namespace Moxel
