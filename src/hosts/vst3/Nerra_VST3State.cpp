// The state stream: the chunk's size and the program number, both int32, then the central object's chunk.

#include "hosts/vst3/Nerra_VST3.h"

#include <algorithm>

using namespace Vst3;

namespace {

struct StateHeader {
    int32_t chunkSize;
    int32_t program;
};

bool writeAll(IBStream& stream, const void* bytes, int32_t count) {
    int32_t written = 0;
    return stream.write(bytes, count, &written) == kResultOk && written == count;
}

bool readAll(IBStream& stream, void* bytes, int32_t count) {
    for (int32_t done = 0, piece = 0; done < count; done += piece) {
        piece = 0;
        stream.read(static_cast<char*>(bytes) + done, count - done, &piece);
        if (piece <= 0)
            return false;
    }
    return true;
}

/// A stream does not tell its length, so memory is taken as the bytes arrive, whatever size was claimed.
std::optional<std::vector<char>> readChunk(IBStream& stream, int32_t size) {
    constexpr int32_t kPieceSize = 1 << 20;
    std::vector<char> chunk;
    for (int32_t done = 0, piece = 0; done < size; done += piece) {
        piece = std::min(kPieceSize, size - done);
        chunk.resize(static_cast<size_t>(done + piece));
        if (!readAll(stream, chunk.data() + done, piece))
            return std::nullopt;
    }
    return chunk;
}

}  // namespace

Result Nerra_VST3::getState(IBStream* stream) {
    if (!stream || !central)
        return kResultFalse;
    return guarded([&] {
        void* chunk = nullptr;
        const StateHeader header{central->getChunk(&chunk), central->getProgram()};
        return toResult(chunk && header.chunkSize > 0 && writeAll(*stream, &header, sizeof(header)) &&
                        writeAll(*stream, chunk, header.chunkSize));
    });
}

Result Nerra_VST3::setState(IBStream* stream) {
    if (!stream)
        return kResultOk;
    return guarded([&] {
        // A state is taken whole or not at all: the program goes with the chunk that the central object takes. The
        // program is a number and nothing behind it, so the chunk's values win although it comes second.
        StateHeader header{};
        if (!central || !readAll(*stream, &header, sizeof(header)) || header.chunkSize < 0)
            return kResultFalse;
        const auto chunk = readChunk(*stream, header.chunkSize);
        if (!chunk || !central->setChunk(chunk->data(), header.chunkSize))
            return kResultFalse;
        central->setProgram(header.program);
        return kResultOk;
    });
}
