/*
 * Converts between WAV files and stereo float audio. Reading walks the chunks of the file,
 * remembers the format and decodes the first data chunk that follows a readable one; writing
 * produces a single fixed layout of two float channels.
 */
#include "host/Wav.h"

#include "host/File.h"

#include <stdexcept>

namespace Host {
namespace {

enum Encoding : uint16_t { kInteger = 1, kFloat = 3, kExtensible = 0xFFFE };

struct SampleFormat {
    uint16_t encoding = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;

    bool isReadable() const {
        // Only 32 bits can be either integer or float; 16 and 24 bits must be integer. The check
        // for channels also keeps readFrames from dividing by zero.
        const bool known = bits == 32 ? encoding == kInteger || encoding == kFloat
                                      : encoding == kInteger && (bits == 16 || bits == 24);
        return known && channels > 0 && rate > 0;
    }
};

SampleFormat readFormat(Core::ByteReader chunk) {
    constexpr size_t kBitsOffset = 14;
    constexpr size_t kSubFormatOffset = 24;
    SampleFormat format{chunk.read<uint16_t>(), chunk.read<uint16_t>(), chunk.read<uint32_t>()};
    chunk.seek(kBitsOffset);
    format.bits = chunk.read<uint16_t>();
    // The extensible format keeps the real encoding in the first two bytes of its sub-format id.
    if (format.encoding == kExtensible) {
        chunk.seek(kSubFormatOffset);
        format.encoding = chunk.read<uint16_t>();
    }
    return format;
}

// Shifts the little-endian bytes in from the top, so any width ends up left-aligned and one scale
// fits all. The 16-bit sample 0x4000 comes as 00 40, becomes 0x40000000 and gives 0.5.
float decode(Core::ByteSpan sample, uint16_t encoding) {
    uint32_t word = 0;
    for (const uint32_t byte : sample)
        word = word >> 8 | byte << 24;
    return encoding == kFloat ? std::bit_cast<float>(word) : static_cast<float>(static_cast<int32_t>(word)) * 0x1p-31f;
}

Stereo readFrames(Core::ByteSpan data, const SampleFormat& format) {
    const size_t width = format.bits / 8u;
    const size_t frameSize = width * format.channels;
    // Zero for mono, so both sides read the same sample. Channels after the second are ignored,
    // and an incomplete last frame is dropped by the division below.
    const size_t rightOffset = format.channels > 1 ? width : 0;
    Stereo audio(data.size() / frameSize);
    for (size_t i = 0; i < audio.size(); ++i) {
        audio.left[i] = decode(data.subspan(i * frameSize, width), format.encoding);
        audio.right[i] = decode(data.subspan(i * frameSize + rightOffset, width), format.encoding);
    }
    return audio;
}

}  // namespace

Wav readWav(const std::string& path) {
    const Bytes file = readFile(path);
    Core::ByteReader reader(file);
    const std::string_view header = reader.text(12);
    SampleFormat format;
    while (header.starts_with("RIFF") && header.ends_with("WAVE") && reader.ok()) {
        const std::string_view tag = reader.text(4);
        const size_t size = reader.read<uint32_t>();
        // A chunk that claims more than the file holds is cut to what is there.
        const Core::ByteSpan chunk = reader.bytes(std::min(size, reader.remaining()));
        if (tag == "fmt ")
            format = readFormat(Core::ByteReader(chunk));
        else if (tag == "data" && format.isReadable())
            return {readFrames(chunk, format), static_cast<double>(format.rate)};
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte that its size
        // does not count.
        reader.skip(size % 2);
    }
    throw std::runtime_error(path + " is not a WAV file of 16, 24 or 32 bits");
}

void writeWav(const std::string& path, const Wav& wav) {
    constexpr uint16_t kFrameSize = 2 * sizeof(float);
    constexpr uint32_t kFormatSize = 16;
    // The RIFF size leaves out its own 8 bytes. The 20 are "WAVE", two chunk tags and two chunk
    // sizes, so 100 frames of 8 bytes give 36 + 800 = 836.
    constexpr uint32_t kHeadersSize = 20 + kFormatSize;
    const auto dataSize = static_cast<uint32_t>(wav.audio.size() * kFrameSize);
    const auto rate = static_cast<uint32_t>(wav.sampleRate);

    Core::ByteWriter file;
    file.text("RIFF");
    file.write<uint32_t>(kHeadersSize + dataSize);
    file.text("WAVEfmt ");
    file.write<uint32_t>(kFormatSize);
    file.write<uint16_t>(kFloat);
    file.write<uint16_t>(2);
    file.write<uint32_t>(rate);
    file.write<uint32_t>(rate * kFrameSize);
    file.write<uint16_t>(kFrameSize);
    file.write<uint16_t>(32);
    file.text("data");
    file.write<uint32_t>(dataSize);
    for (size_t i = 0; i < wav.audio.size(); ++i) {
        file.write<float>(wav.audio.left[i]);
        file.write<float>(wav.audio.right[i]);
    }
    Host::writeFile(path, file.data());
}

}  // namespace Host
