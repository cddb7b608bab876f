#pragma once

#include "host/Module.h"

#include <string>
#include <vector>

namespace Suite {

/// The names of the libraries that a loaded one imports, in lower case.
std::vector<std::string> importedLibraries(const Host::Module& module);

/// Counts the calls of the C runtime's allocators that a loaded library makes on the calling thread, by rerouting its
/// imports for as long as the counter lives. One counter exists at a time.
class ModuleAllocationCounter {
public:
    explicit ModuleAllocationCounter(const Host::Module& module);
    ~ModuleAllocationCounter();
    ModuleAllocationCounter(const ModuleAllocationCounter&) = delete;
    ModuleAllocationCounter& operator=(const ModuleAllocationCounter&) = delete;

    int count() const;

private:
    struct Patch {
        void** slot;
        void* original;
    };

    std::vector<Patch> patches;
};

}  // namespace Suite
