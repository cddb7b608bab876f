/*
 * Turns an impulse and its parameter records into one compressed block and back. For writing,
 * `build` sizes everything by the two counts and clears it, so content must be set afterwards;
 * `pack` then compresses what `writeInner` lays out. For reading, `unpack` inflates the block and
 * `readInner` finds its parts. The samples then stay in `unpacked`, and a `storedSize` above zero
 * sends `readSamples` and `writeInner` there instead of to `samples`.
 */
#include "effects/impulse/CImpulseState.h"

#include "CORE/Compression.h"
#include "framework/StatePayload.h"

namespace {

constexpr std::string_view kMagic = "IMP_";
constexpr std::size_t kOuterHeaderSize = 20;
constexpr std::size_t kTextFieldSize = 128;
constexpr std::size_t kSampleNameFieldSize = CImpulseState::kMaxSampleNameLength + 1;
constexpr std::size_t kTagSize = 4;
constexpr std::size_t kCountSize = 4;
// The header text and three sizes lie before it: 128 + 3 x 4.
constexpr std::size_t kParameterBlockOffset = 140;
// A name and three floats: 128 + 3 x 4.
constexpr std::size_t kRecordSize = 140;
constexpr std::size_t kFrameSize = 4;
constexpr float kFullScale = 32768.0f;

/// So much may a stream hold beyond the size that its header declares.
constexpr std::size_t kInnerSlack = 12;

void writeSize(Core::ByteWriter& out, std::size_t size) {
    out.write<uint32_t>(static_cast<uint32_t>(size));
}

/// The items behind a count; the reader fails when they aren't all there.
Core::ByteReader readItems(Core::ByteReader& in, std::size_t itemSize) {
    const std::size_t count = in.read<uint32_t>();
    return Core::ByteReader(in.bytes(count * itemSize));
}

}  // namespace

void CImpulseState::build() {
    headerText.clear();
    records.assign(parameterCount, {});
    sampleName.clear();
    // The factor is widened first, so doubling a large count can't overflow an int.
    samples.assign(std::size_t{2} * frameCount, 0);
    hasContent = true;
}

void CImpulseState::setParameterRecord(int index, const ParameterRecord& record) {
    if (index >= 0 && index < getParameterCount())
        records[index] = record;
}

CImpulseState::ParameterRecord CImpulseState::getParameterRecord(int index) const {
    return index >= 0 && index < getParameterCount() ? records[index] : ParameterRecord{};
}

void CImpulseState::writeSamples(StereoSpan audio) {
    // Frames beyond the count are dropped, and missing ones stay zero from `build`. Only the left
    // side is measured, so the right one must be as long.
    for (std::size_t i = 0; i < std::min(audio.left.size(), samples.size() / 2); ++i) {
        samples[2 * i] = toInt16(audio.left[i]);
        samples[2 * i + 1] = toInt16(audio.right[i]);
    }
}

DecodedSamples CImpulseState::readSamples() const {
    DecodedSamples audio(getFrameCount());
    if (storedSize > 0) {
        Core::ByteReader in(Core::ByteSpan(unpacked).subspan(storedOffset, storedSize));
        for (std::size_t i = 0; i < audio.left.size(); ++i) {
            // -32768 becomes -1 and 16384 becomes 0.5; the largest value, 32767, stays just below
            // 1.
            audio.left[i] = static_cast<float>(in.read<int16_t>()) / kFullScale;
            audio.right[i] = static_cast<float>(in.read<int16_t>()) / kFullScale;
        }
        return audio;
    }
    for (std::size_t i = 0; i < audio.left.size(); ++i) {
        audio.left[i] = static_cast<float>(samples[2 * i]) / kFullScale;
        audio.right[i] = static_cast<float>(samples[2 * i + 1]) / kFullScale;
    }
    return audio;
}

Core::Bytes CImpulseState::pack() const {
    if (!hasContent)
        return {};
    const Core::Bytes inner = writeInner();
    const Core::Bytes stream = Core::zlibCompress(inner);
    if (stream.empty())
        return {};

    Core::ByteWriter out;
    out.text(kMagic);
    out.write<uint32_t>(0);
    // The total includes the header: a stream of 100 bytes gives 120.
    writeSize(out, kOuterHeaderSize + stream.size());
    writeSize(out, inner.size());
    writeSize(out, stream.size());
    out.bytes(stream);
    return out.take();
}

Core::Bytes CImpulseState::writeInner() const {
    // With two records the sample block starts at 140 + 4 + 4 + 2 x 140 = 428.
    const std::size_t sampleBlockOffset = kParameterBlockOffset + kTagSize + kCountSize + kRecordSize * records.size();
    Core::ByteWriter out;
    out.field(headerText, kTextFieldSize);
    // With two records and 1000 frames the inner size is 428 + 4 + 1024 + 4 + 4000 = 5460.
    writeSize(out, sampleBlockOffset + kTagSize + kSampleNameFieldSize + kCountSize + kFrameSize * getFrameCount());
    writeSize(out, kParameterBlockOffset);
    writeSize(out, sampleBlockOffset);

    out.text("PARM");
    writeSize(out, records.size());
    for (const ParameterRecord& record : records) {
        out.field(record.name, kTextFieldSize);
        for (const float number : {record.value, record.min, record.max})
            out.write<float>(number);
    }

    out.text("SMPL");
    out.field(sampleName, kSampleNameFieldSize);
    writeSize(out, getFrameCount());
    // The samples go out as they lie in memory, so the machine's byte order becomes that of the
    // container.
    static_assert(std::endian::native == std::endian::little);
    if (storedSize > 0)
        out.bytes(Core::ByteSpan(unpacked).subspan(storedOffset, storedSize));  // an unpacked state saved again
    else
        out.bytes(Core::asBytes(samples.data(), samples.size() * sizeof(int16_t)));
    return out.take();
}

bool CImpulseState::unpack(Core::ByteSpan packed) {
    // Emptied first, so that no failure below leaves parts of an earlier state.
    release();
    Core::ByteReader in(packed);
    const std::string_view magic = in.text(kMagic.size());
    in.skip(2 * sizeof(uint32_t));  // a reserved word and the total size
    const std::size_t innerSize = in.read<uint32_t>();
    const Core::ByteSpan stream = in.bytes(in.read<uint32_t>());
    if (!in.ok() || magic != kMagic || innerSize > kMaxStatePayloadSize)
        return false;

    auto inner = Core::zlibUncompress(stream, innerSize + kInnerSlack);
    if (!inner)
        return false;
    unpacked = std::move(*inner);
    // Bytes within the slack are cut off before parsing: of 5470 inflated bytes with 5460
    // declared, the last ten are ignored. A shorter block is parsed as far as it goes and fails if
    // an item is missing.
    hasContent = readInner(Core::ByteSpan(unpacked).first(std::min(unpacked.size(), innerSize)));
    if (!hasContent)
        release();
    return hasContent;
}

/// Stores nothing unless both blocks fit.
bool CImpulseState::readInner(Core::ByteSpan inner) {
    Core::ByteReader in(inner);
    const std::string_view text = in.field(kTextFieldSize);
    in.skip(sizeof(uint32_t));  // the inner size again
    const std::size_t parameterBlockOffset = in.read<uint32_t>();
    const std::size_t sampleBlockOffset = in.read<uint32_t>();

    // The blocks are found by their stored offsets, so they needn't lie where `writeInner` puts
    // them.
    in.seek(parameterBlockOffset + kTagSize);
    Core::ByteReader storedRecords = readItems(in, kRecordSize);
    in.seek(sampleBlockOffset + kTagSize);
    const std::string_view path = in.field(kSampleNameFieldSize);
    Core::ByteReader storedFrames = readItems(in, kFrameSize);
    if (!in.ok())
        return false;

    setHeaderText(text);
    // A braced list is evaluated from left to right, so name, value, min and max are read in their
    // stored order.
    while (storedRecords.remaining() > 0)
        records.push_back({std::string(storedRecords.field(kTextFieldSize).substr(0, kTextFieldSize - 1)),
                           storedRecords.read<float>(), storedRecords.read<float>(), storedRecords.read<float>()});
    setSampleName(path);
    const Core::ByteSpan frames = storedFrames.rest();
    // An offset still fits when the state and its `unpacked` are copied; a pointer would go on
    // naming the old buffer.
    storedOffset = frames.empty() ? 0 : static_cast<std::size_t>(frames.data() - inner.data());
    storedSize = frames.size();
    return true;
}
