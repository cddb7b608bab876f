/*
 * Takes apart, edits and rebuilds the plug-in's state: a header followed by named records, whose
 * data may be a parameter chunk or another state. Looking up and changing parameters share one
 * walk that shows each parameter to a visitor and builds a new blob; a mere lookup throws that
 * blob away. The input is never changed in place, and data that fails a check throws
 * std::runtime_error. Whatever is rebuilt here is written unpacked, though packed input is
 * accepted.
 */
#include "host/State.h"

#include "CORE/Compression.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace Host {
namespace {

using Core::ByteReader;
using Core::ByteSpan;
using Core::ByteWriter;

constexpr std::string_view kStateTag = "ID_STORED_SETTING";
constexpr size_t kStateTagSize = 32;
// The tag's 32 bytes and five 32-bit fields.
constexpr size_t kStateHeaderSize = 52;
constexpr std::string_view kRecordTag = "CSET";
constexpr size_t kRecordNameSize = 64;
// 8 bytes of tag, three 32-bit fields and the 64 bytes of the name.
constexpr size_t kRecordHeaderSize = 84;

constexpr std::string_view kChunkTag = "ppCh";
constexpr size_t kChunkPackedOffset = 28;
constexpr size_t kParameterIdSize = 52;
// The id's 52 bytes and three floats.
constexpr size_t kParameterSize = 64;
constexpr std::string_view kEffectIdPrefix = "#FX#kPad1FX0";

constexpr size_t kPresetNameOffset = 65;
constexpr size_t kPresetNameSize = 127;
constexpr size_t kPresetDataSizeOffset = 196;

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

Bytes copyOf(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes unpack(ByteSpan stored, bool packed, size_t rawSize) {
    // A failed decompression becomes empty bytes, which the size check then rejects unless the
    // expected size is 0.
    Bytes raw = packed ? Core::zlibUncompress(stored, rawSize).value_or(Bytes()) : copyOf(stored);
    require(raw.size() == rawSize, "the state is damaged");
    return raw;
}

/// May change the parameter's value.
using Visitor = std::function<void(StoredParameter&)>;

Bytes rewriteChunk(ByteSpan chunk, const Visitor& visit) {
    ByteReader reader(chunk);
    ByteWriter writer;
    // The bytes ahead of the packed flag are carried over unread.
    writer.bytes(reader.bytes(kChunkPackedOffset));
    const bool packed = reader.read<uint32_t>() != 0;
    const auto storedSize = reader.read<uint32_t>();
    const auto rawSize = reader.read<uint32_t>();
    const auto recordSize = reader.read<uint32_t>();
    const auto count = reader.read<uint32_t>();
    Bytes raw = unpack(reader.bytes(storedSize), packed, rawSize);
    // Three parameters must make 192 bytes. This also lets the loop below end exactly at the end
    // of the data.
    require(recordSize == kParameterSize && rawSize == count * kParameterSize, "the parameter chunk is damaged");

    for (size_t at = 0; at < raw.size(); at += kParameterSize) {
        ByteReader record(ByteSpan(raw).subspan(at));
        std::string_view id = record.field(kParameterIdSize);
        if (id.starts_with(kEffectIdPrefix))
            id.remove_prefix(kEffectIdPrefix.size());
        // Braces fix the order of evaluation from left to right, so the three floats are read as
        // they are stored. Parentheses would leave the order open.
        StoredParameter parameter{std::string(id), record.read<float>(), record.read<float>(), record.read<float>()};
        visit(parameter);
        // Only the value, the first float behind the id, is written back; whatever else a visitor
        // changes is lost.
        std::memcpy(&raw[at + kParameterIdSize], &parameter.value, sizeof(float));
    }

    // In the order read above: not packed, stored size, raw size, record size, count. Unpacked,
    // the first two sizes are equal.
    for (const uint32_t field : {0u, rawSize, rawSize, recordSize, count})
        writer.write<uint32_t>(field);
    writer.bytes(raw);
    return writer.take();
}

/// An effect with more than parameters to keep nests a state of its own, with the chunk inside that.
Bytes rewriteParameters(ByteSpan blob, const Visitor& visit) {
    std::vector<StateRecord> records = parseState(blob);
    for (StateRecord& record : records) {
        if (Core::asText(record.data).starts_with(kStateTag))
            record.data = rewriteParameters(record.data, visit);
        else if (Core::asText(record.data).starts_with(kChunkTag))
            record.data = rewriteChunk(record.data, visit);
    }
    // Built after the nested data, because the sizes in the header and records depend on it.
    // Records with neither tag go in unchanged.
    return makeState(records);
}

// Visits each parameter with this id, nested ones included, and throws when there is none.
Bytes rewriteValue(ByteSpan blob, std::string_view id, const std::function<void(float&)>& visit) {
    bool found = false;
    Bytes result = rewriteParameters(blob, [&](StoredParameter& parameter) {
        if (parameter.id == id) {
            found = true;
            visit(parameter.value);
        }
    });
    require(found, "there is no parameter \"" + std::string(id) + '"');
    return result;
}

/// One without parameters of its own.
Bytes impulseContainer(const Stereo& impulse, std::string_view path) {
    // The offsets follow from the layout: 128 bytes of text and three 32-bit fields make 140, the
    // 8 bytes of "PARM" lead to 148, and "SMPL", the path and the frame count end at 1180.
    constexpr size_t kTextSize = 128, kParameterBlockOffset = 140, kSampleBlockOffset = 148, kPathSize = 1024;
    constexpr size_t kSamplesOffset = 1180, kOuterHeaderSize = 20;
    ByteWriter inner;
    inner.zeros(kTextSize);
    // A frame takes 4 bytes, two 16-bit samples, so 1000 frames make 5180 in all.
    for (const size_t field : {kSamplesOffset + 4 * impulse.size(), kParameterBlockOffset, kSampleBlockOffset})
        inner.write<uint32_t>(static_cast<uint32_t>(field));
    inner.field("PARM", 8);
    inner.text("SMPL");
    inner.field(path, kPathSize);
    inner.write<uint32_t>(static_cast<uint32_t>(impulse.size()));
    // Left and right alternate. The clamp keeps the cast in range: 0.5 becomes 16384, while 1.0
    // would be 32768 and becomes 32767.
    for (size_t i = 0; i < impulse.size(); ++i)
        for (const float sample : {impulse.left[i], impulse.right[i]})
            inner.write<int16_t>(static_cast<int16_t>(std::clamp(sample * 32768.0f, -32767.0f, 32767.0f)));

    const Bytes stream = Core::zlibCompress(inner.data());
    ByteWriter container;
    container.field("IMP_", 8);
    // The whole size with its 20-byte header, then the size before and after compression.
    for (const size_t field : {kOuterHeaderSize + stream.size(), inner.size(), stream.size()})
        container.write<uint32_t>(static_cast<uint32_t>(field));
    container.bytes(stream);
    return container.take();
}

// The reference points into the given list, so it lasts only until records are added or removed.
Bytes& dataOf(std::vector<StateRecord>& records, const std::string& name) {
    const auto record = std::ranges::find(records, name, &StateRecord::name);
    require(record != records.end(), "the state has no record \"" + name + '"');
    return record->data;
}

}  // namespace

std::vector<StateRecord> parseState(ByteSpan blob) {
    ByteReader header(blob);
    require(header.field(kStateTagSize) == kStateTag, "this is not a state");
    // Rejects a blob that was cut short and also one with bytes left over.
    require(header.read<uint32_t>() == blob.size(), "the state is not as long as it says");
    const auto storedSize = header.read<uint32_t>();
    const auto rawSize = header.read<uint32_t>();
    const bool packed = header.read<uint32_t>() != 0;
    const auto count = header.read<uint32_t>();
    const Bytes raw = unpack(header.bytes(storedSize), packed, rawSize);

    std::vector<StateRecord> records;
    ByteReader reader(raw);
    for (uint32_t i = 0; i < count; ++i) {
        const std::string_view tag = reader.field(8);
        const auto recordSize = reader.read<uint32_t>();
        const auto nameSize = reader.read<uint32_t>();
        const auto dataSize = reader.read<uint32_t>();
        records.push_back({std::string(reader.field(nameSize)), copyOf(reader.bytes(dataSize))});
        // Checked before the next record is read, as that one starts where this one ends. With 10
        // bytes of data the record size must be 94.
        require(reader.ok() && tag == kRecordTag && recordSize == kRecordHeaderSize + dataSize,
                "a record of the state is damaged");
    }
    return records;
}

Bytes makeState(const std::vector<StateRecord>& records) {
    ByteWriter payload;
    for (const StateRecord& record : records) {
        payload.field(kRecordTag, 8);
        for (const size_t field : {kRecordHeaderSize + record.data.size(), kRecordNameSize, record.data.size()})
            payload.write<uint32_t>(static_cast<uint32_t>(field));
        payload.field(record.name, kRecordNameSize);
        payload.bytes(record.data);
    }

    constexpr size_t kNotPacked = 0;
    ByteWriter blob;
    blob.field(kStateTag, kStateTagSize);
    // One record with 10 bytes of data makes a payload of 94 bytes and a blob of 146.
    for (const size_t field :
         {kStateHeaderSize + payload.size(), payload.size(), payload.size(), kNotPacked, records.size()})
        blob.write<uint32_t>(static_cast<uint32_t>(field));
    blob.bytes(payload.data());
    return blob.take();
}

std::vector<StoredParameter> storedParameters(ByteSpan blob) {
    std::vector<StoredParameter> parameters;
    rewriteParameters(blob, [&](StoredParameter& parameter) { parameters.push_back(parameter); });
    return parameters;
}

bool hasStoredValue(ByteSpan blob, std::string_view id) {
    const std::vector<StoredParameter> parameters = storedParameters(blob);
    return std::ranges::find(parameters, id, &StoredParameter::id) != parameters.end();
}

float storedValue(ByteSpan blob, std::string_view id) {
    float result = 0.0f;
    // Should the id occur more than once, the last value wins here, whereas `withStoredValue`
    // changes them all.
    rewriteValue(blob, id, [&](float& value) { result = value; });
    return result;
}

Bytes withStoredValue(ByteSpan blob, std::string_view id, float value) {
    return rewriteValue(blob, id, [=](float& stored) { stored = value; });
}

Bytes withImpulse(ByteSpan blob, const Stereo& impulse, std::string_view path) {
    std::vector<StateRecord> records = parseState(blob);
    std::vector<StateRecord> effectRecords = parseState(dataOf(records, "FX_DATA"));
    dataOf(effectRecords, "IMPULSE") = impulseContainer(impulse, path);
    // The effect's records are copies, so they have to be packed into their own state and put back
    // before the outer one is built.
    dataOf(records, "FX_DATA") = makeState(effectRecords);
    return makeState(records);
}

Bytes stateOfPreset(ByteSpan file) {
    ByteReader reader(file);
    reader.seek(kPresetNameOffset);
    Bytes name = copyOf(Core::asBytes(reader.field(kPresetNameSize)));
    // Ends the name with a zero byte in the record.
    name.push_back(0);
    reader.seek(kPresetDataSizeOffset);
    // The data starts right behind its 32-bit size, at offset 200.
    const ByteSpan data = reader.bytes(reader.read<uint32_t>());
    require(reader.ok(), "this is not a whole preset");
    return makeState({{"FX_DATA", copyOf(data)}, {"PRESET_NAME", name}});
}

}  // namespace Host
