#include "effects/impulse/files/CChunkFileReader.h"

#include "CORE/StreamFile.h"

namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFileHeaderSize = 12;
/// What a record of the sample chunk of a file on disk keeps: the sound header of an AIFF file.
constexpr std::size_t kKeptSampleHead = 8;
/// So much of the samples is read from a file at a time.
constexpr std::size_t kPieceSize = std::size_t{1} << 20;
/// So much of a file is read at once for the chunk headers in it.
constexpr std::size_t kReadAheadSize = std::size_t{64} << 10;

/// The chunk headers of a file on disk, read ahead a block at a time: a walk over many small chunks then asks the
/// system for a few large reads instead of two small ones for each chunk.
class HeaderReader {
public:
    explicit HeaderReader(StreamFile& source) : file(source), block(kReadAheadSize) {}

    /// False when the file ends before the header does.
    bool read(uint64_t position, std::span<uint8_t, kChunkHeaderSize> header) {
        if (position < start || position - start + header.size() > filled) {
            filled = 0;
            if (!file.seek(static_cast<int64_t>(position)))
                return false;
            start = position;
            filled = static_cast<std::size_t>(file.read(block.data(), block.size()));
            if (header.size() > filled)
                return false;
        }
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(position - start), header.size(), header.begin());
        return true;
    }

private:
    StreamFile& file;
    Core::Bytes block;
    uint64_t start = 0;  ///< of the block in the file
    std::size_t filled = 0;
};

}  // namespace

Core::ByteSpan readChunkBody(Core::ByteReader& in) {
    const std::size_t size = in.read<uint32_t>();
    const Core::ByteSpan body = in.bytes(std::min(size, in.remaining()));
    in.skip(std::min(size % 2, in.remaining()));
    return body;
}

CChunkFileReader::CChunkFileReader() = default;
CChunkFileReader::~CChunkFileReader() = default;

void CChunkFileReader::clear() {
    chunks.clear();
    openFile.reset();
}

bool CChunkFileReader::load(const std::string& path) {
    clear();
    auto file = std::make_unique<StreamFile>();
    if (file->openPath(path, StreamFile::kShareRead)) {
        std::array<uint8_t, kFileHeaderSize> start{};
        const std::size_t read = file->read(start.data(), start.size());
        openFile = std::move(file);
        walkingFile = true;
        const bool parsed = parseBytes(Core::ByteSpan(start).first(read));
        walkingFile = false;
        return parsed;
    }
    const bool exists = fileExists(path.c_str());
    lastError.code = exists ? kFileNotOpened : kFileNotFound;
    return fail((exists ? "Could not open File: " : "File not found: ") + path);
}

bool CChunkFileReader::loadFromMemory(Core::ByteSpan file) {
    clear();
    return parseBytes(file);
}

const ChunkRecord* CChunkFileReader::findChunk(std::string_view id) const {
    const auto found = std::ranges::find(chunks, id, &ChunkRecord::id);
    return found != chunks.end() ? &*found : nullptr;
}

CChunkFileReader::ChunkUse CChunkFileReader::keptUseOf(std::string_view id, std::size_t size) const {
    const ChunkUse use = useOf(id, size);
    return use == ChunkUse::kNone || findChunk(id) ? ChunkUse::kNone : use;
}

CChunkFileReader::Header CChunkFileReader::readHeader(Core::ByteSpan file, std::endian order) {
    Core::ByteReader in(file, order);
    const std::string_view id = in.text(4);
    const std::size_t end = kChunkHeaderSize + in.read<uint32_t>();
    const std::string_view type = in.text(4);
    return {id, type, in, end, order};
}

void CChunkFileReader::readChunks(Header& header) {
    if (walkingFile) {
        parseFile(*openFile, header.end, header.order);
        return;
    }
    Core::ByteReader& in = header.rest;
    while (in.position() < header.end && in.remaining() >= kChunkHeaderSize) {
        const uint64_t offset = in.position() + kChunkHeaderSize;
        const std::string_view id = in.text(4);
        const std::size_t declared = Core::ByteReader(in).read<uint32_t>();  // readChunkBody cuts it to the file
        const Core::ByteSpan body = readChunkBody(in);
        if (const ChunkUse use = keptUseOf(id, body.size()); use != ChunkUse::kNone) {
            const Core::ByteSpan kept = use == ChunkUse::kWhole ? body : Core::ByteSpan();
            chunks.push_back({std::string(id), {kept.begin(), kept.end()}, body.size(), offset, declared});
        }
    }
}

/// The same walk as over memory, but only the bodies that are kept are read.
void CChunkFileReader::parseFile(StreamFile& file, std::size_t end, std::endian order) {
    const int64_t fileSize = file.size();
    if (fileSize < 0)
        return;
    const auto size = static_cast<uint64_t>(fileSize);
    HeaderReader headers(file);
    for (uint64_t position = kFileHeaderSize; position < end && size - position >= kChunkHeaderSize;) {
        std::array<uint8_t, kChunkHeaderSize> head{};
        if (!headers.read(position, head))
            return;
        Core::ByteReader in(head, order);
        const std::string_view id = in.text(4);
        const std::size_t declared = in.read<uint32_t>();
        const uint64_t offset = position + kChunkHeaderSize;
        const auto bodySize = static_cast<std::size_t>(std::min<uint64_t>(declared, size - offset));
        position = offset + bodySize + std::min<uint64_t>(declared % 2, size - offset - bodySize);
        const ChunkUse use = keptUseOf(id, bodySize);
        if (use == ChunkUse::kNone)
            continue;

        ChunkRecord chunk{std::string(id), {}, bodySize, offset, declared};
        const std::size_t kept = use == ChunkUse::kHeaderOnly  ? 0
                                 : chunk.id == sampleChunkId() ? std::min(bodySize, kKeptSampleHead)
                                 : bodySize <= kMaxCopiedBody  ? bodySize
                                                               : 0;
        chunk.body.resize(kept);
        if (!file.seek(static_cast<int64_t>(offset)) || file.read(chunk.body.data(), kept) != kept)
            return;
        chunks.push_back(std::move(chunk));
    }
}

void CChunkFileReader::readBody(const ChunkRecord& chunk, std::size_t start, std::size_t length,
                                std::size_t frameSize,
                                const std::function<void(Core::ByteSpan piece, std::size_t firstFrame)>& decode) const {
    start = std::min(start, chunk.size);
    length = std::min(length, chunk.size - start);
    if (frameSize == 0)
        return;
    const std::size_t frames = length / frameSize;
    if (chunk.isWhole()) {
        decode(Core::ByteSpan(chunk.body).subspan(start, frames * frameSize), 0);
        return;
    }
    if (!openFile)
        return;
    const std::size_t framesPerPiece = std::max<std::size_t>(kPieceSize / frameSize, 1);
    Core::Bytes piece(std::min(frames, framesPerPiece) * frameSize);
    if (!openFile->seek(static_cast<int64_t>(chunk.offset + start)))
        return;
    for (std::size_t frame = 0; frame < frames; frame += framesPerPiece) {
        const std::size_t wanted = std::min(frames - frame, framesPerPiece) * frameSize;
        const std::size_t read = openFile->read(piece.data(), wanted);
        decode(Core::ByteSpan(piece).first(read - read % frameSize), frame);
        if (read != wanted)
            return;
    }
}

bool CChunkFileReader::fail(std::string message) {
    lastError.message = std::move(message);
    return false;
}
