#pragma once

#include "CORE/Bytes.h"

#include <cstddef>
#include <cstdint>

namespace Moxel {

/// Where the PNG decoder reads from.
class IMoxelPNGStream {
public:
    virtual ~IMoxelPNGStream() = default;

    /// False, with nothing copied, when fewer bytes are left.
    virtual bool read(std::uint8_t* buffer, std::size_t byteCount) = 0;
};

/// Reads bytes that it owns.
class PNGMemoryStream : public IMoxelPNGStream {
public:
    PNGMemoryStream() = default;
    explicit PNGMemoryStream(Core::Bytes content) { setContent(std::move(content)); }

    bool read(std::uint8_t* buffer, std::size_t byteCount) override;

protected:
    /// False for no bytes.
    bool setContent(Core::Bytes content);

private:
    Core::Bytes bytes;
    std::size_t position = 0;
};

/// A Windows resource, by name or else by number.
struct ResourceReference {
    const wchar_t* name = nullptr;
    std::uint16_t id = 0;
};

/// A Windows resource of type "PNG" in our own module.
class PNGResourceStream : public PNGMemoryStream {
public:
    /// Defined by the platform.
    bool open(const ResourceReference& resource);
};

/// An entry of the resource archive that is open.
class PNGNewResourceStream : public PNGMemoryStream {
public:
    bool open(const char* entryName);
};

class PNGFileStream : public PNGMemoryStream {
public:
    bool open(const char* path);
};

}  // namespace Moxel
