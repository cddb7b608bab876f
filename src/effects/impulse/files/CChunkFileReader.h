#pragma once

#include "CORE/Bytes.h"
#include "CORE/Files.h"
#include "effects/impulse/DecodedSamples.h"

#include <optional>
#include <string>

/// The copy of one chunk. A body that claims to reach beyond the file ends with the file.
struct ChunkRecord {
    std::string id;
    Core::Bytes body;
};

/// What the readers of WAV and AIFF files share: both formats are a list of chunks behind a short header.
/// Nothing in a file is trusted. A reader belongs to one thread, and throws only when memory runs out.
class CChunkFileReader {
public:
    enum ErrorCode : int32_t { kFileNotFound = 100, kFileNotOpened = 101 };

    virtual ~CChunkFileReader() = default;

    /// Both forget the previous file. False for one that is damaged or whose samples can't be decoded.
    bool load(const std::string& path);
    bool loadFromMemory(Core::ByteSpan file);

    /// In Hz; -1 when the file doesn't say.
    virtual float getSampleRate() const = 0;
    /// None without a format or without sample data.
    virtual std::optional<DecodedSamples> getSamples() const = 0;

    /// The first chunk with that id, or null.
    const ChunkRecord* findChunk(std::string_view id) const;
    virtual void clear() { chunks.clear(); }

    /// The message of the last failure, and the code of the last one that had a code.
    const ErrorInfo& getLastError() const { return lastError; }

protected:
    static constexpr const char* kUnsupportedFormat = "Format is not supported";

    struct Header {
        std::string_view id;
        std::string_view type;
        Core::ByteReader rest;
        std::size_t end;  ///< no chunk starts at or behind this position
    };

    /// Adds the file's chunks to those that are there.
    virtual bool parseBytes(Core::ByteSpan file) = 0;

    static Header readHeader(Core::ByteSpan file, std::endian order);
    void readChunks(Header& header);
    /// Always false.
    bool fail(std::string message);

    std::vector<ChunkRecord> chunks;

private:
    ErrorInfo lastError;
};

/// The body of the chunk whose id has just been read, cut to what is left. Skips the byte that pads an odd size.
Core::ByteSpan readChunkBody(Core::ByteReader& in);
