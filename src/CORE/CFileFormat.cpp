/*
 * Moves whole files between disk and memory, and releases the buffers that reading hands out.
 */
#include "CORE/CFileFormat.h"

#include "CORE/Files.h"

namespace Nerra {

bool CFileFormat::readFile(const char* path, void** data, int* size) {
    char* content = nullptr;
    if (!readFileToBuffer(path, &content, size))
        return false;
    *data = content;
    return true;
}

bool CFileFormat::writeFile(const char* path, const void* data, int size) {
    // A negative size is refused before the cast could turn it into a huge count.
    return size >= 0 && Core::replaceFile(path, Core::asBytes(data, static_cast<std::size_t>(size)));
}

void CFileFormat::freeData(void* data) {
    delete[] static_cast<char*>(data);
}

}  // namespace Nerra
