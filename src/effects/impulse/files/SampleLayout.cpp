/*
 * Converts interleaved integer or float frames to float samples for a left and a right side.
 * `decodeInto` cuts the data into frames and gives each its own reader; `readSample` scales one
 * value and leaves the reader at the next channel. Frame counts come from dividing by `frameSize`,
 * so a layout must pass `isValid` before it decodes.
 */
#include "effects/impulse/files/SampleLayout.h"

#include <cmath>

namespace {

using enum SampleLayout::Encoding;

constexpr float kFullScale8 = 128.0f;
constexpr float kFullScale16 = 32767.0f;  // not 32768: projects rely on that level
constexpr float kFullScale24 = 8388608.0f;
constexpr float kFullScale32 = 2147483648.0f;
/// Leaves room for floats on the scale of any integer format. Beyond it a sample is damage, which could overflow the
/// convolution.
constexpr float kLargestFloatSample = 1e10f;

int32_t readSigned24(Core::ByteReader& in, std::endian order) {
    const Core::ByteSpan bytes = in.bytes(3);
    const std::size_t top = order == std::endian::big ? 0 : 2;
    // Only the top byte is signed, and it gives the whole value its sign: FF FF FF is -65536 +
    // 65280 + 255 = -1. The middle byte is the same in both orders.
    return static_cast<int8_t>(bytes[top]) * 0x10000 + bytes[1] * 0x100 + bytes[2 - top];
}

float readFloat(Core::ByteReader& in) {
    const auto sample = in.read<float>();
    // Comparisons with NaN are false, so NaN ends up as 0 too.
    return std::abs(sample) <= kLargestFloatSample ? sample : 0.0f;
}

float readSample(Core::ByteReader& in, const SampleLayout& layout) {
    switch (layout.encoding) {
    case Unsigned8:
        return (static_cast<float>(in.read<uint8_t>()) - kFullScale8) / kFullScale8;
    case Signed8:
        return static_cast<float>(in.read<int8_t>()) / kFullScale8;
    case Signed16:
        return static_cast<float>(in.read<int16_t>()) / kFullScale16;
    case Signed24:
        return static_cast<float>(readSigned24(in, layout.byteOrder)) / kFullScale24;
    case Signed32:
        return static_cast<float>(in.read<int32_t>()) / kFullScale32;
    case Float32:
        return readFloat(in);
    case Float32In24BitScale:
        return readFloat(in) / kFullScale24;
    }
    return 0.0f;
}

}  // namespace

std::size_t SampleLayout::bytesPerSample(Encoding encoding) {
    switch (encoding) {
    case Unsigned8:
    case Signed8:
        return 1;
    case Signed16:
        return 2;
    case Signed24:
        return 3;
    default:
        return 4;
    }
}

DecodedSamples SampleLayout::decode(Core::ByteSpan data) const {
    DecodedSamples samples(data.size() / frameSize);
    decodeInto(data, samples, 0);
    return samples;
}

void SampleLayout::decodeInto(Core::ByteSpan data, DecodedSamples& samples, std::size_t firstFrame) const {
    const bool hasRight = encoding == Signed24 ? channels >= 2 : channels == 2;
    const std::size_t end = std::min(samples.left.size(), firstFrame + data.size() / frameSize);
    for (std::size_t i = firstFrame; i < end; ++i) {
        // Each frame starts at its own multiple of `frameSize`, whatever the last one left unread.
        // With six 16-bit channels a frame takes 12 bytes, of which only the first 2 are read.
        Core::ByteReader frame(data.subspan((i - firstFrame) * frameSize, frameSize), byteOrder);
        samples.left[i] = readSample(frame, *this);
        samples.right[i] = hasRight ? readSample(frame, *this) : samples.left[i];
    }
}
