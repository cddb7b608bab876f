#pragma once

#include "host/Module.h"

#include <map>
#include <string>
#include <vector>

namespace Suite {

/// The names of the libraries that a loaded one imports, in lower case.
std::vector<std::string> importedLibraries(const Host::Module& module);

/// Reroutes some of the C runtime's functions that a loaded library imports, for as long as it lives.
class ImportPatches {
public:
    ImportPatches(const Host::Module& module, const std::map<std::string, void*>& replacements);
    ~ImportPatches();
    ImportPatches(const ImportPatches&) = delete;
    ImportPatches& operator=(const ImportPatches&) = delete;

private:
    struct Patch {
        void** slot;
        void* original;
    };

    std::vector<Patch> patches;
};

/// Counts the calls of the C runtime's allocators that a loaded library makes on the calling thread. One counter
/// exists at a time.
class ModuleAllocationCounter {
public:
    explicit ModuleAllocationCounter(const Host::Module& module);

    int count() const;

private:
    ImportPatches patches;
};

/// Counts the bytes that a loaded library clears with the C runtime's `memset` on the calling thread. One counter
/// exists at a time.
class ModuleClearingCounter {
public:
    explicit ModuleClearingCounter(const Host::Module& module);

    /// Since the last call.
    size_t takeBytes();

private:
    ImportPatches patches;
};

}  // namespace Suite
