// The ZIP operations of StreamFile. They live apart so that minizip and the pattern matcher are linked only on demand.

#include "CORE/StreamFile.h"

#include "CORE/Compression.h"
#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/Strings.h"
#include "platform/regex/TRex.h"

#include <cstdlib>

#include <minizip/unzip.h>

using Core::ByteReader;
using Core::ByteSpan;

namespace {

enum Signature : uint32_t {
    kLocalHeader = 0x04034b50,
    kDataDescriptor = 0x08074b50,
    kCentralHeader = 0x02014b50,
    kEndOfDirectory = 0x06054b50,
};

enum ExtractResult : int {
    kExtracted = 0,
    kNoEntry = -1,
    kWriteFailed = -1,
    kClosed = -2,
    kCannotOpen = -3,
    kDamaged = -3
};

constexpr unsigned kMethodStored = 0;
constexpr unsigned kMethodDeflated = 8;
constexpr unsigned kNewestVersion = 20;
constexpr std::size_t kMaxNameLength = 2050;
constexpr std::size_t kBlockSize = 16384;

bool isReadable(unsigned long flags, unsigned long method, std::size_t nameLength) {
    const bool encrypted = flags & 1;
    return !encrypted && (method == kMethodStored || method == kMethodDeflated) && nameLength <= kMaxNameLength;
}

/// Walks an archive record by record. It stops at the first record that is unknown or longer than what is left.
class FastScan {
public:
    explicit FastScan(StreamFile& archive) : stream(archive), size(archive.size()) {}

    std::optional<std::vector<ZipEntry>> run() {
        while (readRecord(next(4).read<uint32_t>())) {
        }
        return sawEnd ? std::optional(std::move(entries)) : std::nullopt;
    }

private:
    /// Valid until the next call.
    ByteReader next(std::size_t count) {
        buffer.resize(count);
        return ByteReader({buffer.data(), stream.read(buffer.data(), count)});
    }

    bool skip(int64_t count) {
        return count <= size - static_cast<int64_t>(stream.position()) &&
               stream.seek(count, StreamFile::Origin::kCurrent);
    }

    bool readRecord(uint32_t signature) {
        switch (signature) {
        case kLocalHeader:
            return readLocalHeader();
        case kDataDescriptor:
            return skip(12);
        case kCentralHeader:
            return skipRecord(42, 24, 3);
        case kEndOfDirectory:
            sawEnd = sawEnd || size - static_cast<int64_t>(stream.position()) >= 18;
            return skipRecord(18, 16, 1);
        default:
            return false;
        }
    }

    /// Skips a record whose fixed part holds the 16-bit lengths of the texts that follow it.
    bool skipRecord(std::size_t fixedSize, std::size_t lengthsAt, int lengthCount) {
        ByteReader header = next(fixedSize);
        header.seek(lengthsAt);
        int64_t texts = 0;
        for (int i = 0; i < lengthCount; ++i)
            texts += header.read<uint16_t>();
        return header.ok() && skip(texts);
    }

    bool readLocalHeader() {
        ZipEntry entry;
        ByteReader header = next(26);
        const auto version = header.read<uint16_t>();
        const auto flags = header.read<uint16_t>();
        const auto method = header.read<uint16_t>();
        header.skip(8);  // time, date and checksum
        entry.compressedSize = header.read<uint32_t>();
        entry.uncompressedSize = header.read<uint32_t>();
        const auto nameLength = header.read<uint16_t>();
        const auto extraLength = header.read<uint16_t>();
        entry.name = next(nameLength).field(nameLength);
        if (!header.ok() || !skip(extraLength) || stream.position() > UINT32_MAX)
            return false;
        entry.stored = method == kMethodStored;
        entry.dataOffset = static_cast<uint32_t>(stream.position());
        if (!skip(entry.compressedSize))
            return false;
        if (version <= kNewestVersion && isReadable(flags, method, nameLength))
            entries.push_back(std::move(entry));
        return true;
    }

    StreamFile& stream;
    int64_t size;
    Core::Bytes buffer;
    std::vector<ZipEntry> entries;
    bool sawEnd = false;
};

StreamFile& streamOf(voidpf opaque) {
    return *static_cast<StreamFile*>(opaque);
}

uLong zipReadCallback(voidpf opaque, voidpf, void* out, uLong count) {
    return static_cast<uLong>(streamOf(opaque).read(out, count));
}

long zipSeekCallback(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
    using Origin = StreamFile::Origin;
    if (origin != ZLIB_FILEFUNC_SEEK_SET && origin != ZLIB_FILEFUNC_SEEK_CUR && origin != ZLIB_FILEFUNC_SEEK_END)
        return -1;
    const Origin from = origin == ZLIB_FILEFUNC_SEEK_SET   ? Origin::kStart
                        : origin == ZLIB_FILEFUNC_SEEK_CUR ? Origin::kCurrent
                                                           : Origin::kEnd;
    return streamOf(opaque).seek(static_cast<int64_t>(offset), from) ? 0 : -1;
}

int zipErrorCallback(voidpf opaque, voidpf) {
    return static_cast<int>(streamOf(opaque).state());
}

zlib_filefunc64_def callbacksFor(StreamFile& stream) {
    zlib_filefunc64_def callbacks{};
    callbacks.zopen64_file = [](voidpf opaque, const void*, int) { return opaque; };
    callbacks.zread_file = zipReadCallback;
    callbacks.ztell64_file = [](voidpf opaque, voidpf) -> ZPOS64_T { return streamOf(opaque).position(); };
    callbacks.zseek64_file = zipSeekCallback;
    callbacks.zclose_file = [](voidpf, voidpf) { return 0; };
    callbacks.zerror_file = zipErrorCallback;
    callbacks.opaque = &stream;
    return callbacks;
}

std::optional<ZipEntry> currentEntry(unzFile archive) {
    unz_file_info64 info{};
    char name[kMaxNameLength + 1] = {};
    if (unzGetCurrentFileInfo64(archive, &info, name, kMaxNameLength, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.compressed_size == 0 || info.uncompressed_size == 0 ||
        !isReadable(info.flag, info.compression_method, info.size_filename) || unzOpenCurrentFile(archive) != UNZ_OK)
        return std::nullopt;
    const ZPOS64_T offset = unzGetCurrentFileZStreamPos64(archive);
    unzCloseCurrentFile(archive);
    if (std::max({offset, info.compressed_size, info.uncompressed_size}) > UINT32_MAX)
        return std::nullopt;
    return ZipEntry{.dataOffset = static_cast<uint32_t>(offset),
                    .compressedSize = static_cast<uint32_t>(info.compressed_size),
                    .stored = info.compression_method == kMethodStored,
                    .name = name,
                    .uncompressedSize = static_cast<uint32_t>(info.uncompressed_size)};
}

/// Hands the entry's content to the sink block by block, and never more than its header announces.
int deliverContent(StreamFile& stream, const ZipEntry& entry, const Core::BlockSink& sink) {
    if (!stream.seek(entry.dataOffset))
        return kDamaged;
    uint8_t block[kBlockSize];
    uint64_t unread = entry.compressedSize, delivered = 0;
    const auto source = [&] {
        const uint64_t count = stream.read(block, std::min<uint64_t>(unread, kBlockSize));
        unread -= count;
        return ByteSpan(block, count);
    };
    const auto boundedSink = [&](ByteSpan content) {
        delivered += content.size();
        return delivered <= entry.uncompressedSize && sink(content);
    };

    int result = kExtracted;
    if (entry.stored) {
        for (ByteSpan content; result == kExtracted && !(content = source()).empty();)
            result = boundedSink(content) ? kExtracted : kWriteFailed;
    } else {
        result = Core::inflateBlocks(Core::DeflateFormat::kRaw, source, boundedSink);
    }
    const bool wrongSize =
        result == kExtracted ? delivered != entry.uncompressedSize : delivered > entry.uncompressedSize;
    return wrongSize ? kDamaged : result;
}

/// Grows with what really arrives, whatever the header claims.
std::optional<Core::Bytes> readContent(StreamFile& stream, const ZipEntry& entry) {
    Core::ByteWriter content;
    const auto append = [&content](ByteSpan block) {
        content.bytes(block);
        return true;
    };
    return deliverContent(stream, entry, append) == kExtracted ? std::optional(content.take()) : std::nullopt;
}

std::string_view withoutLeadingSlash(const char* name) {
    return !name ? "" : *name == '/' ? name + 1 : name;
}

}  // namespace

const ZipEntry* StreamFile::listZipEntries(const char* pathFormat, ...) {
    CORE_FORMAT_ARGUMENTS(path, pathFormat, pathFormat);
    constexpr int kMode = kShareRead | kRandomAccess;
    if (openFormatted(path, kMode) && !scanZipEntries() && openFormatted(path, kMode))
        scanZipEntriesWithMinizip();
    return firstEntry();
}

const ZipEntry* StreamFile::attachZipMemory(void* data, uint64_t length) {
    attachMemory(data, length);
    scanZipEntries();
    return firstEntry();
}

const ZipEntry* StreamFile::openZipResource(void* module, const char* nameFormat, ...) {
    CORE_FORMAT_ARGUMENTS(name, nameFormat, nameFormat);
    uint64_t length = 0;
    if (const void* data = openResource(module, "%s", &length, name.c_str())) {
        attachConstMemory(Core::asBytes(data, length));
        scanZipEntries();
    }
    return firstEntry();
}

bool StreamFile::scanZipEntries() {
    if (auto found = FastScan(*this).run()) {
        setEntries(std::move(*found));
        return true;
    }
    close();
    currentState = State::kZipScanFailed;
    return false;
}

bool StreamFile::scanZipEntriesWithMinizip() {
    std::vector<ZipEntry> found;
    zlib_filefunc64_def callbacks = callbacksFor(*this);
    if (const unzFile archive = unzOpen2_64("", &callbacks)) {
        for (int status = unzGoToFirstFile(archive); status == UNZ_OK; status = unzGoToNextFile(archive))
            if (auto entry = currentEntry(archive))
                found.push_back(std::move(*entry));
        unzClose(archive);
    }
    setEntries(std::move(found));
    return true;
}

void StreamFile::setEntries(std::vector<ZipEntry> list) {
    entries = std::move(list);
    for (std::size_t i = 1; i < entries.size(); ++i) {
        entries[i].previous = &entries[i - 1];
        entries[i - 1].next = &entries[i];
    }
}

char* StreamFile::readEntry(const ZipEntry* entry, uint64_t* length) {
    const auto content = entry ? readContent(*this, *entry) : std::nullopt;
    auto* copy = content ? static_cast<char*>(std::calloc(content->size() + 1, 1)) : nullptr;
    if (copy)
        std::ranges::copy(Core::asText(*content), copy);
    if (length)
        *length = copy ? content->size() : 0;
    return copy;
}

char* StreamFile::readEntryByName(const char* nameFormat, uint64_t* length, ...) {
    CORE_FORMAT_ARGUMENTS(name, nameFormat, length);
    if (entries.empty() || !Core::fitsPathLimit(name))
        return readEntry(nullptr, length);
    std::optional<TRex> pattern;
    if (name.starts_with('#'))
        pattern.emplace(name.substr(1));
    const auto found = std::ranges::find_if(entries, [&](const ZipEntry& entry) {
        return pattern ? pattern->match(entry.name) : equalsIgnoreCase(entry.name, name);
    });
    return readEntry(found == entries.end() ? nullptr : &*found, length);
}

int StreamFile::extractEntry(const ZipEntry* entry, const char* destinationPath,
                             const std::function<void(float)>& progress) {
    if (!entry)
        return kNoEntry;
    if (!isOpen())
        return kClosed;
    StreamFile destination;
    if (!destination.openPath(destinationPath, kWrite))
        return kCannotOpen;
    const int result = deliverContent(*this, *entry, [&](ByteSpan block) {
        if (destination.write(block.data(), block.size()) != block.size())
            return false;
        if (progress)
            progress(static_cast<float>(destination.position()) / static_cast<float>(entry->uncompressedSize));
        return true;
    });
    return !destination.close() && result == kExtracted ? kWriteFailed : result;
}

int StreamFile::extractMatching(const char* folder, const char* pattern, bool flatten) {
    if (!isOpen())
        return 0;
    const TRex wanted(pattern);
    int written = 0;
    for (const ZipEntry& entry : entries) {
        const std::string name = flatten ? entry.name.substr(entry.name.rfind('/') + 1) : entry.name;
        const std::string path = Core::joinPath(folder, name);
        if (!Core::staysInsideFolder(name) || !Core::fitsPathLimit(path))
            continue;
        if (name.ends_with('/')) {
            createDirectoryTree(path.c_str());
        } else if (wanted.match(name)) {
            const auto content = readContent(*this, entry);
            written += content && Core::writeFile(path, *content);
        }
    }
    return written;
}

void StreamFile::listEntryNames(std::vector<std::string>& names, const char* prefix) const {
    for (const ZipEntry& entry : entries)
        if (entry.uncompressedSize != 0 && entry.name.starts_with(withoutLeadingSlash(prefix)))
            names.push_back(entry.name);
}

bool StreamFile::hasEntry(const char* name) const {
    return std::ranges::find(entries, withoutLeadingSlash(name), &ZipEntry::name) != entries.end();
}

int64_t StreamFile::totalUncompressedSize() const {
    int64_t total = 0;
    for (const ZipEntry& entry : entries)
        total += entry.uncompressedSize;
    return total;
}
