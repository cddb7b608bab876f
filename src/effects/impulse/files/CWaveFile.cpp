/*
 * Reads WAV chunks into sample format, samples and info texts, and writes float channels as 16-bit
 * files. Loading keeps chunks rather than a parsed format: each getter parses "fmt " afresh, so
 * its answer follows whatever chunks are there. Samples pass from `readBody` through
 * `SampleLayout` piece by piece when `getSamples` is called. The writer takes its format from the
 * public fields and shares only `infoEntries` with the reader, so texts that were loaded are
 * written again.
 */
#include "effects/impulse/files/CWaveFile.h"

#include "CORE/StreamFile.h"
#include "effects/impulse/files/SampleLayout.h"

namespace {

using enum SampleLayout::Encoding;

// In an extensible format the plain tag starts the sub-format, behind 16 bytes of basic fields, a
// 2-byte extension size and 6 bytes of further fields: 16 + 2 + 6 = 24.
constexpr std::size_t kSubFormatOffset = 24;
constexpr std::size_t kSubChunkHeaderSize = 8;
constexpr int kWrittenBits = 16;

struct Format {
    SampleLayout layout;
    uint32_t sampleRate;
};

std::optional<SampleLayout::Encoding> encodingOf(int tag, int bits, int blockAlign) {
    if (tag != CWaveFile::kPcm && tag != CWaveFile::kFloat)
        return std::nullopt;
    // Packed 24-bit stereo takes 6 bytes a frame, so 8 means two slots of 4 bytes, read as floats
    // under either tag. This test must come before the one for the float tag, which accepts
    // nothing but 32 bits.
    if (bits == 24 && blockAlign == 8)  // a convention of old wave editors
        return Float32In24BitScale;
    if (tag == CWaveFile::kFloat)
        return bits == 32 ? std::optional(Float32) : std::nullopt;
    switch (bits) {
    case 8:
        return Unsigned8;
    case 16:
        return Signed16;
    case 24:
        return Signed24;
    case 32:
        return Signed32;
    default:
        return std::nullopt;
    }
}

/// None for a chunk that is missing, is cut short or describes samples that can't be decoded.
std::optional<Format> parseFormat(const ChunkRecord* chunk) {
    if (!chunk)
        return std::nullopt;
    Core::ByteReader in(chunk->body);
    auto tag = in.read<uint16_t>();
    const auto channels = in.read<uint16_t>();
    const auto rate = in.read<uint32_t>();
    in.skip(sizeof(uint32_t));  // bytes per second
    const auto blockAlign = in.read<uint16_t>();
    const auto bits = in.read<uint16_t>();
    if (tag == CWaveFile::kExtensible) {
        in.seek(kSubFormatOffset);
        tag = in.read<uint16_t>();
    }

    const auto encoding = encodingOf(tag, bits, blockAlign);
    // The reads above are not checked one by one; a body that was too short for them is noticed
    // here.
    if (!in.ok() || !encoding)
        return std::nullopt;
    const Format format{{*encoding, std::endian::little, channels, blockAlign}, rate};
    // A valid layout has a channel and room for it, so `frameSize` is at least 1 and the getters
    // can divide by it.
    return format.layout.isValid() ? std::optional(format) : std::nullopt;
}

void writeChunk(Core::ByteWriter& out, std::string_view id, Core::ByteSpan body) {
    // Ids are padded with spaces or cut to four characters, so that the header always takes 8
    // bytes: "fmt" would become "fmt ".
    out.text(std::string(id).append(4, ' ').substr(0, 4));
    out.write<uint32_t>(static_cast<uint32_t>(body.size()));
    out.bytes(body);
    // The padding is not counted in the size: a body of 5 bytes is announced as 5 and takes up 6.
    out.zeros(body.size() % 2);
}

}  // namespace

void CWaveFile::clear() {
    CChunkFileReader::clear();
    infoEntries.clear();
}

bool CWaveFile::parse(StreamFile& file) {
    const int64_t size = file.size();
    if (size < 0 || size > int64_t{Core::kMaxWholeFileSize} || !file.seek(0))
        return false;
    Core::Bytes content(static_cast<std::size_t>(size));
    // Cut to what was really read, or the zeros behind a short read would be parsed as file
    // content.
    content.resize(file.read(content.data(), content.size()));
    return parseBytes(content);
}

bool CWaveFile::parseBytes(Core::ByteSpan file) {
    Header header = readHeader(file, std::endian::little);
    if (header.id != "RIFF" || header.type != "WAVE")
        return fail(kUnsupportedFormat);
    readChunks(header);

    if (!findChunk("data"))
        return fail("No Audio Data Chunk");
    // A missing "fmt " passes here, and the getters then give -1, no samples and 0 frames. One
    // that is present but can't be parsed is refused.
    if (const ChunkRecord* format = findChunk("fmt "); format && !parseFormat(format))
        return fail(kUnsupportedFormat);
    parseInfo();
    return true;
}

CChunkFileReader::ChunkUse CWaveFile::useOf(std::string_view id, std::size_t size) const {
    // An oversized list is still recorded, so it counts as the first one and no later "LIST" is
    // read in its place.
    if (id == "LIST")
        return size <= kMaxInfoListSize ? ChunkUse::kWhole : ChunkUse::kHeaderOnly;
    return id == "fmt " || id == "data" ? ChunkUse::kWhole : ChunkUse::kNone;
}

// Appends, so a second call without `clear` in between adds the same texts again.
void CWaveFile::parseInfo() {
    const ChunkRecord* list = findChunk("LIST");
    if (!list)
        return;
    Core::ByteReader in(list->body);
    if (in.text(4) != "INFO")
        return;
    // An entry needs more than its header: 8 or fewer bytes left over end the list.
    while (in.remaining() > kSubChunkHeaderSize) {
        const std::string_view id = in.text(4);
        const std::string_view text = Core::asText(readChunkBody(in));
        // Without a NUL, `find` gives `npos` and the whole body becomes the text.
        infoEntries.push_back({std::string(id), std::string(text.substr(0, text.find('\0')))});
    }
}

float CWaveFile::getSampleRate() const {
    const auto format = parseFormat(findChunk("fmt "));
    return format ? static_cast<float>(format->sampleRate) : -1.0f;
}

std::size_t CWaveFile::getAnnouncedFrameCount() const {
    const auto format = parseFormat(findChunk("fmt "));
    const ChunkRecord* data = findChunk("data");
    // Counts by the declared size, which a truncated file doesn't reach: 4000 declared bytes at 4
    // a frame announce 1000 frames, even if only 2000 bytes are there and `getSamples` gives 500.
    return format && data ? data->declared / format->layout.frameSize : 0;
}

std::optional<DecodedSamples> CWaveFile::getSamples() const {
    const auto format = parseFormat(findChunk("fmt "));
    const ChunkRecord* data = findChunk("data");
    if (!format || !data)
        return std::nullopt;
    const SampleLayout& layout = format->layout;
    DecodedSamples samples(data->size / layout.frameSize);
    readBody(*data, 0, data->size, layout.frameSize,
             [&](Core::ByteSpan piece, std::size_t firstFrame) { layout.decodeInto(piece, samples, firstFrame); });
    return samples;
}

bool CWaveFile::write(const std::string& path, Channels channels, int frames) const {
    if (bitsPerSample != kWrittenBits)
        return false;
    // The form is built in memory first because the outer header needs its size. That size
    // includes "WAVE" but not the 8 bytes of the header itself.
    Core::ByteWriter form;
    form.text("WAVE");
    writeChunk(form, "fmt ", buildFormatBody());
    writeChunk(form, "data", convertToInt16(channels, frames));
    if (!infoEntries.empty())
        form.bytes(buildInfoChunk());

    Core::ByteWriter file;
    writeChunk(file, "RIFF", form.data());
    return Core::writeFile(path, file.data());
}

Core::Bytes CWaveFile::buildFormatBody() const {
    // 16 bits and 2 channels give 16 / 8 * 2 = 4 bytes a frame, and at 44100 Hz 176400 bytes per
    // second.
    const auto blockAlign = static_cast<uint16_t>(bitsPerSample / 8 * channelCount);
    Core::ByteWriter out;
    out.write<uint16_t>(formatTag);
    out.write<uint16_t>(channelCount);
    out.write<uint32_t>(sampleRate);
    out.write<uint32_t>(sampleRate * blockAlign);
    out.write<uint16_t>(blockAlign);
    out.write<uint16_t>(bitsPerSample);
    return out.take();
}

Core::Bytes CWaveFile::convertToInt16(Channels channels, int frames) const {
    return bitsPerSample == kWrittenBits ? interleaveInt16(channels, frames) : Core::Bytes();
}

// Needs `channelCount` pointers to at least `frames` samples each. Zero or negative `frames` gives
// no bytes.
Core::Bytes CWaveFile::interleaveInt16(Channels channels, int frames) const {
    Core::ByteWriter out;
    for (int i = 0; i < frames; ++i)
        for (const float* channel : std::span(channels, channelCount))
            out.write<int16_t>(toInt16(channel[i]));
    return out.take();
}

Core::Bytes CWaveFile::buildInfoChunk() const {
    Core::ByteWriter list;
    list.text("INFO");
    // The terminating NUL is written and counted: "Hall" has a size of 5, followed by one padding
    // byte.
    for (const InfoEntry& entry : infoEntries)
        writeChunk(list, entry.id, Core::asBytes(entry.text.c_str(), entry.text.size() + 1));
    Core::ByteWriter chunk;
    writeChunk(chunk, "LIST", list.data());
    return chunk.take();
}
