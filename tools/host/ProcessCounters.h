#pragma once

#include <cstddef>

namespace Host {

/// What this process holds of the system's resources at one moment, counted in ways that Wine answers truly too.
struct ProcessCounters {
    size_t privateBytes = 0;  ///< committed memory that is this process's own, without the images of libraries
    int handles = 0;          ///< of kernel objects
    int threads = 0;
    int windows = 0;  ///< top-level windows and their descendants
    int gdiObjects = 0;

    static ProcessCounters now();
};

}  // namespace Host
