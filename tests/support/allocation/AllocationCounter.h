#pragma once

#include <cstdint>

/// Counts the heap allocations that the calling thread makes while the counter exists. One thread counts at a time.
/// It sees this program's own code, not that of a DLL.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    int count() const;

private:
    uint32_t previousThread;
    int start;
};
