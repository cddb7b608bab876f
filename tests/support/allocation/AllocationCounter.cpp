/*
 * Counts the allocations that one thread makes while an AllocationCounter lives. Every hooked
 * allocation call passes through noteAllocation, which compares the calling thread with the
 * watched one. The hooks are either linker wrappers or those of the sanitizer runtime, depending
 * on the build.
 */
#include "support/allocation/AllocationCounter.h"

#include "CORE/Threads.h"

#include <atomic>
#include <cstddef>

namespace {

// Zero means that no thread is watched. Constant initialisation matters because allocations can
// happen before dynamic initialisers run.
constinit std::atomic<uint32_t> watchedThread{0};
constinit std::atomic<int> allocations{0};

// Must not allocate itself, or the wrappers would call it without end.
void noteAllocation() {
    if (const uint32_t thread = watchedThread.load(std::memory_order_relaxed);
        thread && thread == Core::currentThreadId())
        allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#ifdef YOX_WRAP_ALLOCATOR

// The linker sends the calls of the program and of its static C++ runtime here.
extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);

void* __wrap_malloc(size_t size) {
    noteAllocation();
    return __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size) {
    noteAllocation();
    return __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size) {
    // Counts every call, even one that leaves the block in place.
    noteAllocation();
    return __real_realloc(block, size);
}

#ifdef _WIN32
using AlignedMalloc = void* (*)(size_t size, size_t alignment);
extern AlignedMalloc __real___imp__aligned_malloc;

// The import is reached through a pointer, so a pointer is replaced here, not a function.
AlignedMalloc __wrap___imp__aligned_malloc = [](size_t size, size_t alignment) {
    noteAllocation();
    return __real___imp__aligned_malloc(size, alignment);
};
#endif
}

#else

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));

[[maybe_unused]] static const int kHooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { noteAllocation(); }, [](const volatile void*) {});

#endif

AllocationCounter::AllocationCounter()
    : previousThread(watchedThread.exchange(Core::currentThreadId())), start(allocations) {}

AllocationCounter::~AllocationCounter() {
    watchedThread = previousThread;
}

int AllocationCounter::count() const {
    return allocations - start;
}
