// The library's C++ objects live in a heap of its own, which goes with the library when a host unloads it.
//
// The C runtime's heap is the host's, and the runtimes that each library links statically leave a few small blocks
// there for good at every load (their locks, the record of the host's thread). A host that loads two libraries at
// once and unloads them again and again would find them scattered between the megabytes that instances take and
// give back, so that the heap could not reuse its free space and grew at every cycle.

#include "hosts/entry/LibraryHeap.h"

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace LibraryHeap {
namespace {

constinit std::atomic<HANDLE> heap{nullptr};
constinit bool unloadingLibrary = false;

HANDLE theHeap() {
    HANDLE current = heap.load(std::memory_order_acquire);
    if (current)
        return current;
    HANDLE created = HeapCreate(0, 0, 0);
    if (!created)
        created = GetProcessHeap();  // then everything stays with the host's objects, as before
    if (!heap.compare_exchange_strong(current, created, std::memory_order_acq_rel)) {
        if (created != GetProcessHeap())
            HeapDestroy(created);
        return current;
    }
    return created;
}

void* allocate(std::size_t bytes) {
    for (;;) {
        if (void* block = HeapAlloc(theHeap(), 0, bytes ? bytes : 1))
            return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

/// After the heap has gone with the library there is nothing left to free.
void release(void* block) {
    if (HANDLE current = heap.load(std::memory_order_acquire); block && current)
        HeapFree(current, 0, block);
}

/// The heap goes last: after the static objects of the library, whose destructors free what they hold.
void destroyAtExit() {
    if (unloadingLibrary)
        if (HANDLE current = heap.exchange(nullptr, std::memory_order_acq_rel); current && current != GetProcessHeap())
            HeapDestroy(current);
}

/// Registered before any other static object of the library is made, so that it runs after all their destructors.
struct DestroyLast {
    DestroyLast() { std::atexit(destroyAtExit); }
};
__attribute__((init_priority(101))) DestroyLast destroyLast;

}  // namespace

void noteDetach(bool unloading) {
    unloadingLibrary = unloading;
}

}  // namespace LibraryHeap

// An aligned block keeps the start of what was allocated just before it.
namespace {

void* allocateAligned(std::size_t bytes, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    if (bytes > SIZE_MAX - align - sizeof(void*))
        throw std::bad_alloc();
    auto* raw = static_cast<std::uint8_t*>(LibraryHeap::allocate(bytes + align + sizeof(void*)));
    const auto address = reinterpret_cast<std::uintptr_t>(raw + sizeof(void*));
    auto* aligned = reinterpret_cast<std::uint8_t*>((address + align - 1) & ~(std::uintptr_t{align} - 1));
    reinterpret_cast<void**>(aligned)[-1] = raw;
    return aligned;
}

void releaseAligned(void* block) {
    if (block)
        LibraryHeap::release(static_cast<void**>(block)[-1]);
}

}  // namespace

// The runtime's other forms (arrays, sizes, nothrow) call these.
void* operator new(std::size_t bytes) {
    return LibraryHeap::allocate(bytes);
}
void operator delete(void* block) noexcept {
    LibraryHeap::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    LibraryHeap::release(block);
}
void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return allocateAligned(bytes, alignment);
}
void operator delete(void* block, std::align_val_t) noexcept {
    releaseAligned(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    releaseAligned(block);
}
