#pragma once

#include <cstdint>

/// The toolkit's clock and system timer in the native build. Time stands still until a test moves it.
namespace Moxel::FakeTime {

/// Moves the clock on, firing the `CTimerObject`s' system timer whenever it is due.
void advance(int milliseconds);
/// Sets the clock without firing anything.
void setTickCount(std::uint32_t milliseconds);

/// The period of the system timer; 0 when it does not run.
int systemTimerPeriod();
/// While set, the system refuses to start a timer.
void refuseTimers(bool refuse);

}  // namespace Moxel::FakeTime
