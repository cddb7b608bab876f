/*
 * Keeps a list of memory blocks, each with a reference count, and looks them up by linear search
 * on their address. Freeing a block that is still referenced only marks it, and the release that
 * brings the count below 1 then clears the entry. Cleared entries stay in the list, so the index
 * of an entry doesn't change.
 */
#include "dsp/SharedBufferPool.h"

#include <algorithm>

namespace {

constexpr std::int64_t kMarginBytes = 32;  // on each side of the data

template <typename AddressOf>
int indexOf(const std::vector<PoolEntry>& entries, const void* address, AddressOf addressOf) {
    const auto found = std::ranges::find(entries, address, addressOf);
    // Cleared entries hold a null address, so a search for null would find one of them; the test
    // of `address` turns that into -1.
    return address && found != entries.end() ? static_cast<int>(found - entries.begin()) : -1;
}

}  // namespace

void* SharedBufferPool::allocate(int size) {
    // The margin constant is 64 bits wide, so adding both margins can't overflow even for the
    // largest int.
    IppPtr<std::uint8_t> block{size < 0 ? nullptr : ippsMalloc_8u(size + 2 * kMarginBytes)};
    if (!block)
        return nullptr;
    void* data = block.get() + kMarginBytes;
    entries.push_back({.id = ++lastId, .data = data, .size = size, .block = std::move(block)});
    return data;
}

void SharedBufferPool::free(const void* data) {
    PoolEntry* entry = findEntry(data);
    if (!entry)
        return;
    if (entry->refCount > 0)
        entry->pendingFree = true;
    else
        *entry = {};
}

void SharedBufferPool::addRef(const void* data) {
    if (PoolEntry* entry = findEntry(data))
        ++entry->refCount;
}

void SharedBufferPool::releaseRef(const void* data) {
    PoolEntry* entry = findEntry(data);
    if (entry && --entry->refCount < 1 && entry->pendingFree)
        *entry = {};
}

bool SharedBufferPool::isReferenced(const void* data) const {
    const int index = indexOfData(data);
    return index >= 0 && entries[index].refCount > 0;
}

PoolEntry* SharedBufferPool::findEntry(const void* data) {
    const int index = indexOfData(data);
    return index >= 0 ? &entries[index] : nullptr;
}

int SharedBufferPool::indexOfData(const void* data) const {
    return indexOf(entries, data, [](const PoolEntry& entry) -> const void* { return entry.data; });
}

int SharedBufferPool::indexOfBlock(const void* block) const {
    return indexOf(entries, block, [](const PoolEntry& entry) -> const void* { return entry.block.get(); });
}
