#pragma once

namespace Nerra {

/// The base of our file types: whole files in and out.
class CFileFormat {
public:
    virtual ~CFileFormat() = default;

    /// Hands out a buffer for `freeData`. On failure the outputs are untouched.
    virtual bool readFile(const char* path, void** data, int* size);
    /// On failure an existing file is untouched.
    virtual bool writeFile(const char* path, const void* data, int size);
    /// With its dot.
    virtual const char* getExtension() const { return ".none"; }
    /// Null is ignored.
    virtual void freeData(void* data);
};

/// The file type of C++ headers, which are neither read nor written this way.
class CFileFormatCppHeader : public CFileFormat {
public:
    bool readFile(const char*, void**, int*) override { return false; }
    bool writeFile(const char*, const void*, int) override { return false; }
    const char* getExtension() const override { return ".h"; }
};

}  // namespace Nerra
