/*
 * Collects named byte records in memory and turns them into one blob and back. serialize writes
 * the records one after another, compresses them together and puts a header in front; parse undoes
 * this and hands the raw bytes to readRecords, which refills the list through addData. Header and
 * record fields have no names in the blob, so their order in serialize has to match the reads in
 * parse and readRecords.
 */
#include "framework/CSettingStore.h"

#include "framework/StatePayload.h"

#include <cstring>

namespace {

constexpr std::string_view kMagic = "ID_STORED_SETTING";
constexpr size_t kMagicFieldSize = 32;
constexpr int32_t kHeaderSize = 52;

constexpr std::string_view kRecordTag = "CSET";
constexpr int32_t kNameFieldSize = 64;
// Five 4-byte fields and the 64-byte name: 5 * 4 + 64 = 84. A record with 10 bytes of data is
// stored with a size of 94.
constexpr int32_t kRecordHeaderSize = 84;

// Cuts names alike on adding and on looking up, so a 70-character name still finds its record.
std::string_view storedName(std::string_view name) {
    return name.substr(0, kNameFieldSize - 1);
}

int32_t sizeOf(Core::ByteSpan bytes) {
    return static_cast<int32_t>(bytes.size());
}

}  // namespace

void CSettingStore::addData(std::string_view name, Core::ByteSpan data) {
    // Copies the bytes and appends, leaving an earlier record of the same name in place.
    records.push_back({std::string(storedName(name)), {data.begin(), data.end()}});
}

// The text must not be null. Its closing zero is stored too, so an empty text makes a one-byte
// record, for which hasData is true.
void CSettingStore::addString(std::string_view name, const char* text) {
    addData(name, Core::asBytes(text, std::strlen(text) + 1));
}

std::optional<Core::ByteSpan> CSettingStore::getData(std::string_view name) const {
    const auto last = std::ranges::find(records.rbegin(), records.rend(), storedName(name), &Record::name);
    if (last == records.rend())
        return std::nullopt;
    return last->data;
}

std::optional<std::string> CSettingStore::getString(std::string_view name) const {
    const auto data = getData(name);
    if (!data)
        return std::nullopt;
    // Ends at the first zero, or at the end of the data if it holds none.
    return std::string(data->begin(), std::ranges::find(*data, 0));
}

bool CSettingStore::hasData(std::string_view name) const {
    const auto data = getData(name);
    return data && !data->empty();
}

Core::Bytes CSettingStore::serialize() const {
    if (records.empty())
        return {};

    Core::ByteWriter raw;
    for (const Record& record : records) {
        raw.text(kRecordTag);
        raw.write<int32_t>(0);
        raw.write<int32_t>(kRecordHeaderSize + sizeOf(record.data));
        raw.write<int32_t>(kNameFieldSize);
        raw.write<int32_t>(sizeOf(record.data));
        raw.field(record.name, kNameFieldSize);
        raw.bytes(record.data);
    }
    const Core::Bytes compressed = Core::zlibCompress(raw.data());
    const bool isCompressed = !compressed.empty();
    const Core::Bytes& stored = isCompressed ? compressed : raw.data();

    Core::ByteWriter blob;
    blob.field(kMagic, kMagicFieldSize);
    blob.write<int32_t>(kHeaderSize + sizeOf(stored));
    blob.write<int32_t>(sizeOf(stored));
    blob.write<int32_t>(sizeOf(raw.data()));
    blob.write<int32_t>(isCompressed);
    blob.write<int32_t>(static_cast<int32_t>(records.size()));
    blob.bytes(stored);
    return blob.take();
}

bool CSettingStore::parse(Core::ByteSpan blob) {
    Core::ByteReader in(blob);
    in.skip(kMagicFieldSize + sizeof(int32_t));  // neither the magic nor the total size decides anything
    const auto storedSize = in.read<int32_t>();
    const auto rawSize = in.read<int32_t>();
    const bool isCompressed = in.read<int32_t>() != 0;
    const auto count = in.read<int32_t>();
    const Core::ByteSpan stored = in.bytes(storedSize);

    // Decoded before the old records go: the blob may be one of them.
    const auto raw = in.ok() ? decodeStatePayload(stored, isCompressed, rawSize) : std::nullopt;
    clear();
    if (raw && readRecords(*raw, count))
        return true;
    // readRecords may have added some records before it met a bad one.
    clear();
    return false;
}

bool CSettingStore::readRecords(Core::ByteSpan bytes, int count) {
    Core::ByteReader in(bytes);
    // Stops at the count or at the end of the bytes, whichever comes first.
    for (int i = 0; i < count && in.remaining() > 0; ++i) {
        in.skip(kRecordTag.size() + sizeof(int32_t));
        const auto recordSize = in.read<int32_t>();
        // Passes over the four bytes of the stored field size; the name is read with the fixed 64.
        in.skip(sizeof(kNameFieldSize));
        const auto dataSize = in.read<int32_t>();
        const std::string_view name = in.field(kNameFieldSize);
        const Core::ByteSpan data = in.bytes(dataSize);
        // Skips whatever a record holds beyond its data: size 100 with 10 data bytes leaves 100 -
        // 84 - 10 = 6. The 64-bit arithmetic keeps extreme sizes from overflowing.
        in.skip(int64_t{recordSize} - kRecordHeaderSize - dataSize);
        if (!in.ok())
            return false;
        addData(name, data);
    }
    return count >= 0;
}
