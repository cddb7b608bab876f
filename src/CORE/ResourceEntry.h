#pragma once

#include <cstdint>

/// What the entries of both container formats have in common.
struct ResourceName {
    char name[256] = {};  ///< Always terminated; folders are separated by '/'.
};

/// An entry of a "RESOURCE2" archive.
struct ResourceEntry : ResourceName {
    int32_t rawLength = 0;
    int32_t storedLength = 0;  ///< Of the zlib stream; not positive when the content is stored masked instead.
    int32_t offset = 0;        ///< From the start of the data area.
};
