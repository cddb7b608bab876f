#pragma once

#include "CORE/Bytes.h"
#include "CORE/Files.h"
#include "effects/impulse/DecodedSamples.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class StreamFile;

/// The copy of one chunk that decoding needs. A body that claims to reach beyond the file ends with the file.
///
/// Of a file on disk the sample data is not copied: its record holds only the first bytes of the body, and the
/// samples are read from the file when they are decoded. Nor are other bodies larger than `kMaxCopiedBody`.
struct ChunkRecord {
    std::string id;
    Core::Bytes body;
    std::size_t size = 0;      ///< of the whole body in the file
    uint64_t offset = 0;       ///< of the body in the file
    std::size_t declared = 0;  ///< as its header says, which may be more than the file holds

    bool isWhole() const { return body.size() == size; }
};

/// What the readers of WAV and AIFF files share: both formats are a list of chunks behind a short header.
/// Nothing in a file is trusted. A reader belongs to one thread, and throws only when memory runs out.
///
/// Of all the chunks only the first of each kind that decoding needs is kept; the others are passed over without
/// being copied, so that a file of many chunks costs no more than one of few.
class CChunkFileReader {
public:
    enum ErrorCode : int32_t { kFileNotFound = 100, kFileNotOpened = 101 };

    /// Larger chunks that hold no samples are not kept; nothing that is read needs them.
    static constexpr std::size_t kMaxCopiedBody = std::size_t{16} << 20;

    CChunkFileReader();
    virtual ~CChunkFileReader();

    /// Both forget the previous file. False for one that is damaged or whose samples can't be decoded. A file on disk
    /// stays open until `clear`, and its samples are read only by `getSamples`.
    bool load(const std::string& path);
    bool loadFromMemory(Core::ByteSpan file);

    /// In Hz; -1 when the file doesn't say.
    virtual float getSampleRate() const = 0;
    /// None without a format or without sample data.
    virtual std::optional<DecodedSamples> getSamples() const = 0;
    /// As many as the headers announce, before any sample is read: at least as many as `getSamples` gives.
    virtual std::size_t getAnnouncedFrameCount() const = 0;

    /// The first chunk with that id, or null.
    const ChunkRecord* findChunk(std::string_view id) const;
    virtual void clear();

    /// The message of the last failure, and the code of the last one that had a code.
    const ErrorInfo& getLastError() const { return lastError; }

protected:
    static constexpr const char* kUnsupportedFormat = "Format is not supported";

    struct Header {
        std::string_view id;
        std::string_view type;
        Core::ByteReader rest;
        std::size_t end;  ///< no chunk starts at or behind this position
        std::endian order;
    };

    /// Adds the file's chunks to those that are there.
    virtual bool parseBytes(Core::ByteSpan file) = 0;
    /// The id of the chunk that holds the samples.
    virtual std::string_view sampleChunkId() const = 0;
    enum class ChunkUse { kNone, kWhole, kHeaderOnly };
    /// What the reader makes of a chunk of this id with a body of this size in the file. Of each id only the first
    /// chunk that it uses is kept.
    virtual ChunkUse useOf(std::string_view id, std::size_t size) const = 0;

    static Header readHeader(Core::ByteSpan file, std::endian order);
    void readChunks(Header& header);
    /// Hands `length` bytes of the body from `start` on to `decode` in pieces of whole frames, from memory or from
    /// the file, and so holds no more than one piece at a time. Ends early where the file does.
    void readBody(const ChunkRecord& chunk, std::size_t start, std::size_t length, std::size_t frameSize,
                  const std::function<void(Core::ByteSpan piece, std::size_t firstFrame)>& decode) const;
    /// Always false.
    bool fail(std::string message);

    /// Those that the reader reads, each the first of its id, in file order.
    std::vector<ChunkRecord> chunks;

private:
    /// The chunk walk over a file on disk.
    void parseFile(StreamFile& file, std::size_t end, std::endian order);
    /// What the walk makes of this chunk.
    ChunkUse keptUseOf(std::string_view id, std::size_t size) const;

    std::unique_ptr<StreamFile> openFile;
    bool walkingFile = false;  ///< while `load` parses
    ErrorInfo lastError;
};

/// The body of the chunk whose id has just been read, cut to what is left. Skips the byte that pads an odd size.
Core::ByteSpan readChunkBody(Core::ByteReader& in);
