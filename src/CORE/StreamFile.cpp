#include "CORE/StreamFile.h"

#include "CORE/Files.h"
#include "CORE/Platform.h"

#include <cstdlib>

namespace Platform = Core::Platform;

namespace {

Platform::FileAccess accessOf(int mode) {
    if (!(mode & StreamFile::kWrite))
        return Platform::FileAccess::kRead;
    if (mode & StreamFile::kCreateNew)
        return Platform::FileAccess::kCreateNew;
    return mode & StreamFile::kKeepContent ? Platform::FileAccess::kOverwrite : Platform::FileAccess::kTruncate;
}

/// One call of the system moves less than 4 GiB; the caller sees the rest as a short transfer.
uint32_t perCall(uint64_t count) {
    return static_cast<uint32_t>(std::min<uint64_t>(count, UINT32_MAX));
}

}  // namespace

bool StreamFile::open(const char* pathFormat, int mode, ...) {
    CORE_FORMAT_ARGUMENTS(path, pathFormat, mode);
    return openFormatted(path, mode);
}

bool StreamFile::openFormatted(const std::string& path, int mode) {
    return openPath(Core::fitsPathLimit(path) ? path : std::string(), mode);  // no file has the empty path
}

bool StreamFile::openPath(const std::string& path, int mode) {
    close();
    const auto has = [mode](Mode bit) { return (mode & bit) != 0; };
    file = Platform::openFile(path, {.access = accessOf(mode),
                                     .shareRead = has(kShareRead),
                                     .shareWrite = has(kShareWrite),
                                     .shareDelete = has(kShareDelete),
                                     .randomAccess = has(kRandomAccess)});
    if (!file)
        currentState = State::kOpenFailed;
    return file != nullptr;
}

bool StreamFile::attachMemory(void* data, uint64_t length) {
    attachConstMemory(Core::asBytes(data, data ? length : 0));
    writableMemory = static_cast<char*>(data);
    return true;
}

void StreamFile::attachConstMemory(Core::ByteSpan data) {
    close();
    hasMemory = true;
    memory = Core::asText(data).data();
    memorySize = data.size();
}

const void* StreamFile::openResource(void* module, const char* nameFormat, uint64_t* length, ...) {
    CORE_FORMAT_ARGUMENTS(name, nameFormat, length);
    close();
    const Core::ByteSpan resource = Core::fitsPathLimit(name) ? Platform::findResource(module, name) : Core::ByteSpan();
    if (length)
        *length = resource.size();
    return resource.data();
}

bool StreamFile::flush() {
    return file ? Platform::flushFile(file) : hasMemory;
}

bool StreamFile::close() {
    const bool closed = !file || Platform::closeFile(file);
    file = nullptr;
    hasMemory = false;
    memory = writableMemory = nullptr;
    memorySize = currentPosition = 0;
    entries.clear();
    currentState = State::kGood;
    return closed;
}

int64_t StreamFile::size() const {
    if (hasMemory)
        return static_cast<int64_t>(memorySize);
    return file ? Platform::fileLength(file) : -1;
}

bool StreamFile::seek(int64_t offset, Origin origin) {
    const int64_t base = origin == Origin::kStart ? 0
                         : origin == Origin::kEnd ? size()
                                                  : static_cast<int64_t>(position());
    if (!isOpen() || base < 0 || offset < -base || offset > INT64_MAX - base)
        return false;
    const int64_t target = base + offset;
    if (hasMemory ? target > size() : !Platform::seekFile(file, target))
        return false;
    currentPosition = static_cast<uint64_t>(target);
    return true;
}

uint64_t StreamFile::read(void* out, uint64_t count) {
    auto* bytes = static_cast<char*>(out);
    if (file) {
        count = Platform::readFile(file, bytes, perCall(count));
    } else {
        count = std::min(count, memorySize - currentPosition);
        std::copy_n(memory + currentPosition, count, bytes);
    }
    applyKey(*this, bytes, count, static_cast<uint32_t>(currentPosition));
    currentPosition += count;
    return count;
}

uint64_t StreamFile::write(const void* data, uint64_t count) {
    if (!file)
        count = writableMemory ? std::min(count, memorySize - currentPosition) : 0;
    if (count == 0)
        return 0;
    const auto* bytes = static_cast<const char*>(data);
    std::string keyed;
    if (keyOn) {
        keyed.assign(bytes, count);
        applyKey(*this, keyed.data(), count, static_cast<uint32_t>(currentPosition));
        bytes = keyed.data();
    }
    if (file)
        count = Platform::writeFile(file, bytes, perCall(count));
    else
        std::copy_n(bytes, count, writableMemory + currentPosition);
    currentPosition += count;
    return count;
}

char* StreamFile::readWholeFile(const char* pathFormat, uint64_t* length, ...) {
    CORE_FORMAT_ARGUMENTS(path, pathFormat, length);
    if (length)
        *length = 0;
    if (!openFormatted(path, kShareRead))
        return nullptr;
    const int64_t fileSize = size();
    const auto count = static_cast<uint64_t>(fileSize);
    auto* content = fileSize < 0 ? nullptr : static_cast<char*>(std::malloc(count + 1));
    const bool complete = content && read(content, count) == count;
    close();
    if (!complete) {
        std::free(content);
        return nullptr;
    }
    content[count] = '\0';
    if (length)
        *length = count;
    return content;
}

uint64_t StreamFile::writeWholeFile(const char* pathFormat, void* data, uint64_t count, AfterWrite afterWrite, ...) {
    CORE_FORMAT_ARGUMENTS(path, pathFormat, afterWrite);
    uint64_t written = 0;
    if (openFormatted(path, kWrite)) {
        written = write(data, count);
        if (!close())
            written = 0;
    }
    if (afterWrite == AfterWrite::kFreeData)
        std::free(data);
    return written;
}

int StreamFile::setKey(uint32_t seed) {
    keyOn = seed != 0;
    for (char& byte : key) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return keyOn;
}

void StreamFile::applyKey(const StreamFile& stream, char* data, uint64_t length, uint32_t position) {
    if (stream.keyOn)
        for (uint64_t i = 0; i < length; ++i)
            data[i] ^= stream.key[(position + i) % kKeySize];
}
