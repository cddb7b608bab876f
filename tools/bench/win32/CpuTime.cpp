/*
 * Adds up the kernel and the user time of this process, which Windows counts in units of 100
 * nanoseconds.
 */
#include "../Timing.h"

#include <windows.h>

double Bench::cpuSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto seconds = [](FILETIME time) { return (time.dwHighDateTime * 0x1p32 + time.dwLowDateTime) * 100e-9; };
    return seconds(kernel) + seconds(user);
}
