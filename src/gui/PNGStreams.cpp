/*
 * Serves PNG data from memory: each `open` loads everything first, and `read` hands it out in
 * order.
 */
#include "gui/PNGStreams.h"

#include "CORE/Files.h"
#include "CORE/ResourceArchive.h"

#include <algorithm>

namespace Moxel {

bool PNGMemoryStream::read(std::uint8_t* buffer, std::size_t byteCount) {
    // Compares with what is left, as adding to `position` could overflow.
    if (byteCount > bytes.size() - position)
        return false;
    std::copy_n(bytes.data() + position, byteCount, buffer);
    position += byteCount;
    return true;
}

bool PNGMemoryStream::setContent(Core::Bytes content) {
    bytes = std::move(content);
    position = 0;
    return !bytes.empty();
}

bool PNGNewResourceStream::open(const char* entryName) {
    // A missing entry becomes empty content, which `setContent` reports as false.
    return entryName && setContent(ResourceArchive::read(entryName).value_or(Core::Bytes{}));
}

bool PNGFileStream::open(const char* path) {
    return path && setContent(Core::readFile(path).value_or(Core::Bytes{}));
}

}  // namespace Moxel
