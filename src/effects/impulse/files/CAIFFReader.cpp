#include "effects/impulse/files/CAIFFReader.h"

#include <cmath>

namespace {

using enum SampleLayout::Encoding;

/// An offset and a block size, both ignored, stand before the samples.
constexpr std::size_t kSoundHeaderSize = 8;
constexpr std::size_t kExtendedSize = 10;

std::optional<SampleLayout::Encoding> integerEncoding(int bits) {
    switch (bits) {
    case 8:
        return Signed8;
    case 16:
        return Signed16;
    case 20:  // in the upper bits of three bytes
    case 24:
        return Signed24;
    case 32:
        return Signed32;
    default:
        return std::nullopt;
    }
}

}  // namespace

uint64_t readBigEndian64(std::span<const uint8_t, 8> bytes) {
    return Core::ByteReader(bytes, std::endian::big).read<uint64_t>();
}

double extendedToDouble(std::span<const uint8_t, 10> bytes) {
    constexpr int kExponentMask = 0x7FFF;
    constexpr int kExponentBias = 16383;
    constexpr int kFractionBits = 63;

    const int signAndExponent = bytes[0] << 8 | bytes[1];
    const int exponent = signAndExponent & kExponentMask;
    if (exponent == 0 || exponent == kExponentMask)
        return 0.0;
    const uint64_t mantissa = readBigEndian64(bytes.last<8>()) | uint64_t{1} << kFractionBits;
    const double magnitude = std::ldexp(static_cast<double>(mantissa), exponent - kExponentBias - kFractionBits);
    return signAndExponent == exponent ? magnitude : -magnitude;
}

void CAIFFReader::clear() {
    CChunkFileReader::clear();
    layout.reset();
    sampleRate = kNoRate;
}

bool CAIFFReader::parseBytes(Core::ByteSpan file) {
    Header header = readHeader(file, std::endian::big);
    if (header.id != "FORM" || (header.type != "AIFF" && header.type != "AIFC"))
        return fail(kUnsupportedFormat);
    readChunks(header);

    const ChunkRecord* common = findChunk("COMM");
    const ChunkRecord* sound = findChunk("SSND");
    if (!common || !sound || sound->size < kSoundHeaderSize)
        return fail("invalid chunk data");
    return parseCommon(common->body, header.type == "AIFC");
}

bool CAIFFReader::parseCommon(Core::ByteSpan body, bool hasCompressionType) {
    Core::ByteReader in(body, std::endian::big);
    const auto channels = in.read<int16_t>();
    const auto frames = in.read<int32_t>();
    const auto bits = in.read<int16_t>();
    const Core::ByteSpan rate = in.bytes(kExtendedSize);
    const std::string_view compression = hasCompressionType ? in.text(4) : "";
    if (!in.ok() || channels < 1 || frames < 0)
        return fail("invalid chunk data");
    if (hasCompressionType && compression != "fl32")
        return fail("Format is not supported! ID:" + std::string(compression));
    const auto encoding = hasCompressionType ? Float32 : integerEncoding(bits);
    if (!encoding)
        return fail(kUnsupportedFormat);

    const auto channelCount = static_cast<std::size_t>(channels);
    layout = {*encoding, std::endian::big, channelCount, channelCount * SampleLayout::bytesPerSample(*encoding)};
    declaredFrames = static_cast<std::size_t>(frames);
    sampleRate = static_cast<float>(extendedToDouble(rate.first<kExtendedSize>()));
    return true;
}

std::size_t CAIFFReader::getAnnouncedFrameCount() const {
    const std::size_t declared = layout ? findChunk("SSND")->declared : 0;
    return declared > kSoundHeaderSize ? std::min(declaredFrames, (declared - kSoundHeaderSize) / layout->frameSize) : 0;
}

std::optional<DecodedSamples> CAIFFReader::getSamples() const {
    if (!layout)
        return std::nullopt;
    DecodedSamples samples(std::min(declaredFrames, (findChunk("SSND")->size - kSoundHeaderSize) / layout->frameSize));
    readBody(*findChunk("SSND"), kSoundHeaderSize, samples.left.size() * layout->frameSize, layout->frameSize,
             [&](Core::ByteSpan piece, std::size_t firstFrame) { layout->decodeInto(piece, samples, firstFrame); });
    return samples;
}
