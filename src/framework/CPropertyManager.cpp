/*
 * Keeps one effect's parameters, finds them by position, number or id string, and turns their
 * values into a binary chunk and back. getStateData packs one fixed-size record per parameter
 * behind a header; on the way back findChunk checks that header before setStateData sets a value.
 * Records are matched by id string, so the writer and the reader may hold different parameters in
 * a different order. suspendNotifications and resumeNotifications are meant to bracket a bulk
 * change.
 */
#include "framework/CPropertyManager.h"

#include "framework/IIDConverter.h"
#include "framework/StatePayload.h"

#include <cstring>

namespace {

// The closing zero is part of the search key, so a longer word that begins with these letters does
// not match.
constexpr std::string_view kChunkId{"ppCh\0", 5};
constexpr size_t kChunkIdFieldSize = 20;
// The 20-byte id field and seven 32-bit numbers: 20 + 7 * 4 = 48. findChunk seeks to the records
// by this stored offset, so a new header field has to be counted here.
constexpr int32_t kHeaderSize = 48;
constexpr int32_t kVersion = 4096;
constexpr int32_t kRecordSize = 64;
constexpr size_t kIdFieldSize = 52;
constexpr size_t kLongestIdString = 63;

/// A chunk whose sizes agree with each other and with its data.
struct Chunk {
    int32_t version;
    size_t recordSize;
    Core::Bytes records;
};

// Offsets count from the chunk's id, as the chunk may lie anywhere in the data. If the first match
// is damaged, no later one is tried.
std::optional<Chunk> findChunk(Core::ByteSpan data) {
    const size_t start = Core::asText(data).find(kChunkId);
    if (start == std::string_view::npos)
        return std::nullopt;

    Core::ByteReader in(data.subspan(start));
    in.skip(kChunkIdFieldSize);
    const auto dataOffset = in.read<int32_t>();
    const auto version = in.read<int32_t>();
    const bool isPacked = in.read<int32_t>() != 0;
    const auto storedSize = in.read<int32_t>();
    const auto rawSize = in.read<int32_t>();
    const auto recordSize = in.read<int32_t>();
    const auto count = in.read<int32_t>();
    in.seek(dataOffset);
    const Core::ByteSpan stored = in.bytes(storedSize);
    // The product is taken in 64 bits so that a huge count cannot wrap round to a matching size.
    // Three records of 64 bytes need a raw size of 192.
    if (!in.ok() || recordSize < kRecordSize || int64_t{count} * recordSize != rawSize)
        return std::nullopt;

    auto records = decodeStatePayload(stored, isPacked, rawSize);
    if (!records)
        return std::nullopt;
    return Chunk{version, static_cast<size_t>(recordSize), std::move(*records)};
}

}  // namespace

// A second row with a known id leaves the first one's range and host index alone. Each parameter
// has its own allocation, which keeps the pointers in the host list good while the owning vector
// grows.
ParameterProperty* CPropertyManager::addParameter(const ParameterDefinition& row) {
    if (ParameterProperty* existing = findParameterByIdString(row.idFormat))
        return existing;

    ParameterProperty* parameter = parameters.emplace_back(std::make_unique<ParameterProperty>()).get();
    parameter->init(row);
    if (row.hostVisible) {
        // Read before the push, so it is the position the parameter is about to take: 0 for the
        // first host-visible one.
        parameter->hostIndex = getHostParameterCount();
        hostParameters.push_back(parameter);
    }
    return parameter;
}

ParameterProperty* CPropertyManager::getParameter(int index) const {
    return index >= 0 && index < getParameterCount() ? parameters[index].get() : nullptr;
}

ParameterProperty* CPropertyManager::getHostParameter(int index) const {
    return index >= 0 && index < getHostParameterCount() ? hostParameters[index] : nullptr;
}

ParameterProperty* CPropertyManager::findParameterById(uint32_t id) const {
    const auto found = std::ranges::find(parameters, id, [](const auto& parameter) { return parameter->numericId; });
    return found != parameters.end() ? found->get() : nullptr;
}

// A null id matches nothing. Ids that agree in their first 63 characters count as the same, and
// the earliest added wins.
ParameterProperty* CPropertyManager::findParameterByIdString(const char* id) const {
    const auto found = std::ranges::find_if(parameters, [id](const auto& parameter) {
        return id && std::strncmp(parameter->getIdString(), id, kLongestIdString) == 0;
    });
    return found != parameters.end() ? found->get() : nullptr;
}

void CPropertyManager::suspendNotifications() {
    restoring = true;
    for (const auto& parameter : parameters)
        parameter->notificationsEnabled = false;
}

void CPropertyManager::resumeNotifications() {
    restoring = true;
    for (const auto& parameter : parameters) {
        // Switched on one by one: after a suspend, parameters later in the order are still off
        // while this one's listeners run, and get their own turn afterwards.
        parameter->notificationsEnabled = true;
        parameter->notifyListeners();
    }
    restoring = false;
}

void CPropertyManager::resetToDefaults() {
    for (const auto& parameter : parameters)
        parameter->resetToDefault();
}

Core::Bytes CPropertyManager::getStateData(const StoredValue& storedValue) const {
    Core::ByteWriter records;
    for (const auto& parameter : parameters) {
        records.field(parameter->getIdString(), kIdFieldSize);
        records.write<float>(storedValue ? storedValue(*parameter) : parameter->getValue());
        records.write<float>(parameter->getMin());
        records.write<float>(parameter->getMax());
    }
    // When packing is off or yields nothing, the plain records are stored, and the header's flag
    // tells findChunk which form follows.
    const Core::Bytes packed = packChunks ? Core::zlibCompress(records.data()) : Core::Bytes();
    const bool isPacked = !packed.empty();
    const Core::Bytes& stored = isPacked ? packed : records.data();

    Core::ByteWriter chunk;
    chunk.field(kChunkId, kChunkIdFieldSize);
    chunk.write<int32_t>(kHeaderSize);
    chunk.write<int32_t>(kVersion);
    chunk.write<int32_t>(isPacked);
    chunk.write<int32_t>(static_cast<int32_t>(stored.size()));
    chunk.write<int32_t>(static_cast<int32_t>(records.size()));
    chunk.write<int32_t>(kRecordSize);
    chunk.write<int32_t>(getParameterCount());
    chunk.bytes(stored);
    return chunk.take();
}

bool CPropertyManager::setStateData(Core::ByteSpan data, const IIDConverter* converter) {
    const auto chunk = findChunk(data);
    // Tested before the first setValue, so a refused chunk leaves the parameters alone. The
    // written version 4096 lies within the default limits; raising minimumVersion above it would
    // refuse this class's own chunks while checkVersion is on.
    if (!chunk || !isReadableVersion(chunk->version))
        return false;

    for (Core::ByteReader records(chunk->records); records.remaining() > 0;) {
        // The outer reader moves on by the stored record size, so of an 80-byte record the last 16
        // bytes are passed over.
        Core::ByteReader record(records.bytes(chunk->recordSize));
        const std::string_view storedId = record.field(kIdFieldSize);
        const std::string id = converter ? converter->convertId(storedId) : std::string(storedId);
        // A converter can drop a record by answering an empty id. Unknown ids are passed over,
        // parameters without a record keep their value, and of two records with one id the later
        // wins.
        if (ParameterProperty* parameter = id.empty() ? nullptr : findParameterByIdString(id.c_str()))
            parameter->setValue(record.read<float>());
    }
    return true;
}

bool CPropertyManager::holdsStateData(Core::ByteSpan data) const {
    const auto chunk = findChunk(data);
    return chunk && isReadableVersion(chunk->version);
}
