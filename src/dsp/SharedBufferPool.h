#pragma once

#include "platform/ipp/Memory.h"

#include <vector>

struct PoolEntry {
    int id = 0;  ///< 1, 2, ... in the order of allocation
    int refCount = 0;
    void* data = nullptr;  ///< the address handed out, a margin into `block`
    int size = 0;          ///< bytes asked for
    IppPtr<std::uint8_t> block;
    bool pendingFree = false;  ///< freeing was asked for while references were held
};

/// Aligned blocks with reference counts, known by the address handed out. For one thread at a time.
/// Null and unknown addresses are ignored. A freed entry is zeroed and keeps its place.
class SharedBufferPool {
public:
    /// A block without references; null when memory is short.
    void* allocate(int size);

    /// Frees the block now, or with its last reference.
    void free(const void* data);

    void addRef(const void* data);
    void releaseRef(const void* data);
    bool isReferenced(const void* data) const;

    /// Valid until the next allocation.
    PoolEntry* findEntry(const void* data);

    /// -1 when there is no such entry.
    int indexOfData(const void* data) const;
    int indexOfBlock(const void* block) const;

private:
    std::vector<PoolEntry> entries;
    int lastId = 0;
};
