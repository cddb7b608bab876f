#include "CORE/ResourceChunkReader.h"

#include "CORE/Compression.h"
#include "CORE/Scramble.h"
#include "CORE/Strings.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kContainerName = "resource\0\0"sv;
constexpr std::size_t kNamePadding = 2;
constexpr uint32_t kChunkHeaderSize = 32;
constexpr int32_t kVersion = 4096;
/// By so many bytes the compressed payload may be longer than the plain one and still be used.
constexpr std::size_t kCompressionSlack = 12;

constexpr std::string_view kRecordTag = "Rcnk\0"sv;
constexpr std::size_t kRecordNameSize = 255;
constexpr uint32_t kRecordHeaderSize = 280;

void scramble(Core::Bytes& data) {
    std::ranges::reverse(data);
    Core::applyMask(data, Core::kResourceMask);
}

Core::Bytes unscrambled(Core::ByteSpan stored) {
    Core::Bytes data(stored.begin(), stored.end());
    Core::applyMask(data, Core::kResourceMask);
    std::ranges::reverse(data);
    return data;
}

std::optional<ResourceChunkItem> readRecord(Core::ByteReader& reader) {
    ResourceChunkItem item;
    const bool tagged = reader.text(kRecordTag.size()) == kRecordTag;
    copyText(item.name, reader.field(kRecordNameSize));
    reader.skip(sizeof(int32_t));
    const auto headerSize = reader.read<uint32_t>();
    const auto version = reader.read<int32_t>();
    item.length = reader.read<uint32_t>();
    reader.skip(sizeof(int32_t));
    if (!tagged || headerSize < kRecordHeaderSize || version > kVersion)
        return std::nullopt;
    item.data = reader.text(item.length).data();
    reader.skip(headerSize - kRecordHeaderSize);
    return reader.ok() ? std::optional(item) : std::nullopt;
}

}  // namespace

void ResourceChunkReader::clear() {
    items.clear();
    payload.reset();
    packed = {};
}

void ResourceChunkReader::reset() {
    clear();
    compress = true;
}

ResourceChunkReader::Result ResourceChunkReader::parse(const void* chunk, unsigned length) {
    Core::ByteReader reader(Core::asBytes(chunk, chunk ? length : 0));
    const bool named = reader.text(kContainerName.size()) == kContainerName;
    reader.skip(kNamePadding);
    const auto headerSize = reader.read<uint32_t>();
    const auto version = reader.read<int32_t>();
    const bool compressed = reader.read<int32_t>() != 0;
    const auto storedLength = reader.read<uint32_t>();
    const auto rawLength = reader.read<uint32_t>();
    reader.seek(headerSize);
    Core::Bytes stored = unscrambled(reader.bytes(storedLength));

    clear();  // only now: the chunk may be our own
    if (!reader.ok() || !named || headerSize < kChunkHeaderSize || version > kVersion || rawLength > INT32_MAX ||
        (!compressed && storedLength != rawLength))
        return kRefused;
    payload = compressed ? Core::zlibUncompress(stored, rawLength) : std::move(stored);
    if (payload)
        parseRecords(payload->data(), static_cast<int>(payload->size()));
    return kAccepted;
}

ResourceChunkReader::Result ResourceChunkReader::readFrom(ChunkStorage* storage, uint64_t key) {
    const void* chunk = nullptr;
    unsigned length = 0;
    storage->getChunk(key, &chunk, &length);
    return parse(chunk, length);
}

void ResourceChunkReader::parseRecords(const void* records, int length) {
    Core::ByteReader reader(Core::asBytes(records, static_cast<std::size_t>(std::max(length, 0))));
    while (const auto item = readRecord(reader))
        items.push_back(*item);
}

const ResourceChunkItem* ResourceChunkReader::itemAt(int index) const {
    return index >= 0 && index < itemCount() ? &items[static_cast<std::size_t>(index)] : nullptr;
}

unsigned ResourceChunkReader::find(const char* name, const char** data) const {
    const std::string_view wanted = std::string_view(name).substr(0, kRecordNameSize);
    const auto item = std::ranges::find_if(items, [wanted](const ResourceChunkItem& i) { return wanted == i.name; });
    *data = item == items.end() ? nullptr : item->data;
    return item == items.end() ? 0 : item->length;
}

unsigned ResourceChunkReader::pack(const void* data, int length, char** chunk) {
    const Core::ByteSpan raw = Core::asBytes(data, static_cast<std::size_t>(std::max(length, 0)));
    Core::Bytes stored = compress ? Core::zlibCompress(raw) : Core::Bytes();
    const bool compressed = compress && stored.size() <= raw.size() + kCompressionSlack;
    if (!compressed)
        stored.assign(raw.begin(), raw.end());
    scramble(stored);

    Core::ByteWriter out;
    out.text(kContainerName);
    out.zeros(kNamePadding);
    out.write<uint32_t>(kChunkHeaderSize);
    out.write<int32_t>(kVersion);
    out.write<int32_t>(compressed);
    out.write<uint32_t>(static_cast<uint32_t>(stored.size()));
    out.write<uint32_t>(static_cast<uint32_t>(raw.size()));
    out.bytes(stored);
    packed = out.take();
    *chunk = reinterpret_cast<char*>(packed.data());
    return static_cast<unsigned>(packed.size());
}

unsigned ResourceChunkReader::packData(char** chunk) {
    *chunk = nullptr;
    return payload ? pack(payload->data(), static_cast<int>(payload->size()), chunk) : 0;
}

int ResourceChunkReader::writeTo(uint64_t key, ChunkStorage* storage) {
    char* chunk = nullptr;
    const unsigned length = packData(&chunk);
    storage->putChunk(key, chunk, length);
    return 0;
}
