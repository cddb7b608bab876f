#pragma once

#include <string>

namespace Host {

/// A loaded library.
class Module {
public:
    /// Throws std::runtime_error when it does not load.
    explicit Module(const std::string& path);
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// Throws std::runtime_error when there is no such export.
    template <class FunctionPointer>
    FunctionPointer function(const char* name) const {
        return reinterpret_cast<FunctionPointer>(address(name));
    }

    const std::string& path() const { return file; }
    /// The HMODULE, which is also where the image starts.
    void* handle() const { return library; }

private:
    void* address(const char* name) const;

    std::string file;
    void* library;
};

}  // namespace Host
