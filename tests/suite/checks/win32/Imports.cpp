/*
 * Swaps entries in a loaded module's import address table for functions that count, so that a test
 * sees what the module allocates or clears through its imports. ImportPatches walks the
 * descriptors that importsOf finds, and puts the old pointers back when it is destroyed. Both
 * counters hold such patches and share countedThread, which their constructors set to the calling
 * thread; calls from other threads are forwarded but not counted.
 */
#include "suite/checks/Imports.h"

#include <atomic>
#include <cstring>
#include <malloc.h>
#include <map>
#include <utility>
#include <windows.h>

namespace Suite {
namespace {

// Atomic because a patched function can be called on another thread while a constructor writes
// here. Zero is no thread's id, so nothing is counted at first.
std::atomic<DWORD> countedThread{0};
int allocations = 0;
size_t clearedBytes = 0;

// Each pair of function and argument types gives a separate function, whose address fits the
// import's slot. A call counts whether or not it succeeds.
template <auto allocate, class... Arguments>
void* counting(Arguments... arguments) {
    if (GetCurrentThreadId() == countedThread)
        ++allocations;
    return allocate(arguments...);
}

void* countingMemset(void* destination, int value, size_t size) {
    if (GetCurrentThreadId() == countedThread)
        clearedBytes += size;
    return std::memset(destination, value, size);
}

/// The address of an imported function is no constant.
void* alignedMalloc(size_t size, size_t alignment) {
    return _aligned_malloc(size, alignment);
}

template <class T>
T* at(const Host::Module& module, ULONGLONG offset) {
    return reinterpret_cast<T*>(static_cast<char*>(module.handle()) + offset);
}

/// The list ends with an entry that has no name.
const IMAGE_IMPORT_DESCRIPTOR* importsOf(const Host::Module& module) {
    const auto* headers = at<IMAGE_NT_HEADERS>(module, at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    return at<IMAGE_IMPORT_DESCRIPTOR>(
        module, headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
}

void overwrite(void** slot, void* function) {
    DWORD protection = 0;
    // The table may lie in a read-only page, where the store would fault.
    VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
    *slot = function;
    // VirtualProtect fails without a place for the previous protection, so the variable serves
    // twice.
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

}  // namespace

std::vector<std::string> importedLibraries(const Host::Module& module) {
    std::vector<std::string> names;
    for (const auto* library = importsOf(module); library->Name != 0; ++library)
        CharLowerA(names.emplace_back(at<char>(module, library->Name)).data());
    return names;
}

ImportPatches::ImportPatches(const Host::Module& module, const std::map<std::string, void*>& replacements) {
    for (const auto* library = importsOf(module); library->Name != 0; ++library) {
        void** slot = at<void*>(module, library->FirstThunk);
        // The loader has replaced FirstThunk's entries by addresses, so the names come from the
        // parallel OriginalFirstThunk. Both pointers must advance together, also past an entry
        // that is skipped.
        for (const auto* name = at<ULONGLONG>(module, library->OriginalFirstThunk); *name != 0; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*name))
                continue;
            const auto replacement = replacements.find(at<IMAGE_IMPORT_BY_NAME>(module, *name)->Name);
            if (replacement != replacements.end()) {
                // The old pointer has to be saved before the slot is overwritten, or the
                // destructor could not restore it.
                patches.push_back({slot, *slot});
                overwrite(slot, replacement->second);
            }
        }
    }
}

ImportPatches::~ImportPatches() {
    for (const Patch& patch : patches)
        overwrite(patch.slot, patch.original);
}

ModuleAllocationCounter::ModuleAllocationCounter(const Host::Module& module)
    : patches(module, {
                          {"malloc", reinterpret_cast<void*>(counting<malloc, size_t>)},
                          {"calloc", reinterpret_cast<void*>(counting<calloc, size_t, size_t>)},
                          {"realloc", reinterpret_cast<void*>(counting<realloc, void*, size_t>)},
                          {"_aligned_malloc", reinterpret_cast<void*>(counting<alignedMalloc, size_t, size_t>)},
                      }) {
    allocations = 0;
    countedThread = GetCurrentThreadId();
}

int ModuleAllocationCounter::count() const {
    return allocations;
}

ModuleClearingCounter::ModuleClearingCounter(const Host::Module& module)
    : patches(module, {{"memset", reinterpret_cast<void*>(countingMemset)}}) {
    clearedBytes = 0;
    countedThread = GetCurrentThreadId();
}

// Reading also sets the sum to zero, so each call gives the bytes since the last one.
size_t ModuleClearingCounter::takeBytes() {
    return std::exchange(clearedBytes, 0);
}

}  // namespace Suite
