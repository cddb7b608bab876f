#include "effects/impulse/files/CChunkFileReader.h"

namespace {

constexpr std::size_t kChunkHeaderSize = 8;

}  // namespace

Core::ByteSpan readChunkBody(Core::ByteReader& in) {
    const std::size_t size = in.read<uint32_t>();
    const Core::ByteSpan body = in.bytes(std::min(size, in.remaining()));
    in.skip(std::min(size % 2, in.remaining()));
    return body;
}

bool CChunkFileReader::load(const std::string& path) {
    if (const auto file = Core::readFile(path))
        return loadFromMemory(*file);
    clear();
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

CChunkFileReader::Header CChunkFileReader::readHeader(Core::ByteSpan file, std::endian order) {
    Core::ByteReader in(file, order);
    const std::string_view id = in.text(4);
    const std::size_t end = kChunkHeaderSize + in.read<uint32_t>();
    const std::string_view type = in.text(4);
    return {id, type, in, end};
}

void CChunkFileReader::readChunks(Header& header) {
    Core::ByteReader& in = header.rest;
    while (in.position() < header.end && in.remaining() >= kChunkHeaderSize) {
        const std::string_view id = in.text(4);
        const Core::ByteSpan body = readChunkBody(in);
        chunks.push_back({std::string(id), {body.begin(), body.end()}});
    }
}

bool CChunkFileReader::fail(std::string message) {
    lastError.message = std::move(message);
    return false;
}
