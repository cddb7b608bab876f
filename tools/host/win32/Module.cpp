/*
 * Keeps a DLL loaded for the object's lifetime and looks up its exports; failure throws. Addresses
 * obtained from it end with it.
 */
#include "host/Module.h"

#include <filesystem>
#include <stdexcept>
#include <windows.h>

namespace Host {

// An absolute path keeps LoadLibraryW from searching its usual folders.
Module::Module(const std::string& path) : file(path), library(LoadLibraryW(std::filesystem::absolute(path).c_str())) {
    if (!library)
        throw std::runtime_error("cannot load " + path + " (error " + std::to_string(GetLastError()) + ")");
}

Module::~Module() {
    FreeLibrary(static_cast<HMODULE>(library));
}

void* Module::address(const char* name) const {
    const FARPROC found = GetProcAddress(static_cast<HMODULE>(library), name);
    if (!found)
        throw std::runtime_error(file + " does not export " + name);
    return reinterpret_cast<void*>(found);
}

}  // namespace Host
