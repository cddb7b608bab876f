#pragma once

#include "effects/impulse/files/CChunkFileReader.h"

class StreamFile;

/// One text of a file's "INFO" list.
struct InfoEntry {
    std::string id;  ///< four characters
    std::string text;

    bool operator==(const InfoEntry&) const = default;
};

/// Reads WAV files of 8, 16, 24 and 32-bit integers and of 32-bit floats, and writes those of 16 bits.
class CWaveFile final : public CChunkFileReader {
public:
    enum FormatTag : uint16_t { kPcm = 1, kFloat = 3, kExtensible = 0xFFFE };
    /// The texts of a larger "LIST" chunk are not read. An INFO list holds a few short texts; one of megabytes would
    /// be damage, which would cost many times its size in entries.
    static constexpr std::size_t kMaxInfoListSize = std::size_t{64} << 10;

    /// One pointer for each of the writer's `channelCount` channels.
    using Channels = const float* const*;

    float getSampleRate() const override;
    std::optional<DecodedSamples> getSamples() const override;
    std::size_t getAnnouncedFrameCount() const override;
    void clear() override;

    /// Reads an open file from its start, keeping the chunks and texts that were read before.
    bool parse(StreamFile& file);
    /// Adds the texts of the first "LIST" chunk to `infoEntries`. Loading does this.
    void parseInfo();

    /// Writes the samples and `infoEntries`. False unless `bitsPerSample` is 16 and the whole file was written.
    bool write(const std::string& path, Channels channels, int frames) const;
    /// Interleaved; empty unless `bitsPerSample` is 16.
    Core::Bytes convertToInt16(Channels channels, int frames) const;
    Core::Bytes interleaveInt16(Channels channels, int frames) const;
    /// The "LIST" chunk of `infoEntries`, with its header.
    Core::Bytes buildInfoChunk() const;

    std::vector<InfoEntry> infoEntries;

    // For the writer alone; loading leaves them as they are.
    uint16_t formatTag = kPcm;
    uint16_t bitsPerSample = 16;
    uint32_t sampleRate = 44100;
    uint16_t channelCount = 2;

private:
    bool parseBytes(Core::ByteSpan file) override;
    std::string_view sampleChunkId() const override { return "data"; }
    ChunkUse useOf(std::string_view id, std::size_t size) const override;
    Core::Bytes buildFormatBody() const;
};
