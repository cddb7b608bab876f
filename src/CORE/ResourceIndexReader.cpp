#include "CORE/ResourceIndexReader.h"

#include "CORE/Compression.h"
#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "CORE/Scramble.h"
#include "CORE/Strings.h"

using Core::ByteReader;
using Core::Bytes;
using Core::ByteSpan;
using Core::ByteWriter;

namespace {

constexpr std::string_view kMagic = "RESOURCE2";
constexpr std::size_t kMagicFieldSize = 12;
constexpr std::size_t kMagicBytesChecked = 8;
constexpr int32_t kFileHeaderSize = 20;
constexpr int32_t kFormatVersion = 8192;
constexpr int32_t kDirectoryHeaderSize = 20;
constexpr std::size_t kRecordSize = 268;
constexpr int32_t kNotCompressed = -1;
/// By so many bytes the inflated directory, and an inflated entry, may exceed their declared lengths.
constexpr std::size_t kDirectorySlack = 100;
constexpr std::size_t kEntrySlack = 20;
constexpr std::size_t kValuesPerLine = 15;

/// Negative lengths and offsets become counts that no blob can satisfy.
std::size_t toCount(int32_t value) {
    return static_cast<uint32_t>(value);
}

std::optional<Bytes> readBlock(ByteReader& reader, int32_t storedLength, int32_t rawLength, std::size_t slack) {
    const bool compressed = storedLength > 0;
    const ByteSpan stored = reader.bytes(toCount(compressed ? storedLength : rawLength));
    if (!reader.ok() || rawLength < 0)
        return std::nullopt;
    return compressed ? Core::zlibUncompress(stored, toCount(rawLength) + slack) : Bytes(stored.begin(), stored.end());
}

ResourceEntry readRecord(ByteReader& reader) {
    ResourceEntry entry;
    copyText(entry.name, reader.field(sizeof entry.name));
    entry.rawLength = reader.read<int32_t>();
    entry.storedLength = reader.read<int32_t>();
    entry.offset = reader.read<int32_t>();
    return entry;
}

void writeRecord(ByteWriter& writer, const ResourceEntry& entry) {
    writer.field(entry.name, sizeof entry.name);
    writer.write<int32_t>(entry.rawLength);
    writer.write<int32_t>(entry.storedLength);
    writer.write<int32_t>(entry.offset);
}

}  // namespace

ResourceIndexReader::ResourceIndexReader(const char* blob, int length)
    : ResourceIndexReader(Core::asBytes(blob, toCount(std::max(length, 0)))) {}

ResourceIndexReader::ResourceIndexReader(ByteSpan blob) {
    if (!hasMagic(blob))
        return;
    ByteReader reader(blob);
    reader.skip(kMagicFieldSize);
    const std::size_t directoryOffset = toCount(reader.read<int32_t>());
    reader.seek(directoryOffset + sizeof(int32_t));
    const std::size_t blockLength = toCount(reader.read<int32_t>());
    const auto rawLength = reader.read<int32_t>();
    const auto storedLength = reader.read<int32_t>();
    const std::size_t count = toCount(reader.read<int32_t>());
    const auto directory = readBlock(reader, storedLength, rawLength, kDirectorySlack);
    reader.seek(directoryOffset + blockLength);
    if (!reader.ok() || !directory || directory->size() / kRecordSize < count)
        return;

    for (ByteReader records(*directory); entries.size() < count;)
        entries.push_back(readRecord(records));
    dataArea = reader.rest();
}

bool ResourceIndexReader::hasMagic(ByteSpan blob) {
    return Core::asText(blob).starts_with(kMagic.substr(0, kMagicBytesChecked));
}

const ResourceEntry* ResourceIndexReader::entryAt(int index) const {
    if (index < 0 || index >= entryCount())
        return nullptr;
    const std::size_t at = toCount(index);
    return at < entries.size() ? &entries[at] : &added[at - entries.size()].record;
}

std::optional<Bytes> ResourceIndexReader::read(std::string_view name) const {
    const auto entry = std::ranges::find_if(entries, [name](const ResourceEntry& e) { return name == e.name; });
    if (entry == entries.end())
        return std::nullopt;
    ByteReader reader(*dataArea);
    reader.seek(toCount(entry->offset));
    auto content = readBlock(reader, entry->storedLength, entry->rawLength, kEntrySlack);
    if (content && entry->storedLength <= 0)
        Core::applyMask(*content, Core::kResourceMask);
    return content;
}

char* ResourceIndexReader::load(const char* name, unsigned* length) {
    if (!dataArea || !name)
        return nullptr;
    auto content = read(name);
    if (length)
        *length = content ? static_cast<unsigned>(content->size()) : 0;
    if (!content)
        return nullptr;
    content->push_back(0);  // gives an empty entry an address of its own
    return reinterpret_cast<char*>(handedOut.emplace_back(std::move(*content)).data());
}

void ResourceIndexReader::release(const char* data) {
    handedOut.remove_if([data](const Bytes& buffer) { return Core::asText(buffer).data() == data; });
}

bool ResourceIndexReader::add(std::string_view entryName, ByteSpan content) {
    AddedEntry entry;
    if (!copyText(entry.record.name, entryName) || content.size() > Core::kMaxWholeFileSize)
        return false;
    entry.stored = Core::zlibCompress(content);
    entry.record.rawLength = static_cast<int32_t>(content.size());
    entry.record.storedLength = static_cast<int32_t>(entry.stored.size());
    if (entry.stored.size() >= content.size()) {
        entry.record.storedLength = kNotCompressed;
        entry.stored.assign(content.begin(), content.end());
        Core::applyMask(entry.stored, Core::kResourceMask);
    }
    if (!added.empty())
        entry.record.offset = added.back().record.offset + static_cast<int32_t>(added.back().stored.size());
    added.push_back(std::move(entry));
    return true;
}

bool ResourceIndexReader::addFile(const char* path, const char* entryName) {
    const auto content = Core::readFile(path);
    return content && add(entryName ? entryName : getFileName(path) + getFileExtension(path), *content);
}

Bytes ResourceIndexReader::serialize() const {
    ByteWriter records;
    for (const AddedEntry& entry : added)
        writeRecord(records, entry.record);
    const Bytes directory = Core::zlibCompress(records.data());
    const auto storedLength = static_cast<int32_t>(directory.size());

    ByteWriter out;
    out.field(kMagic, kMagicFieldSize);
    out.write<int32_t>(kFileHeaderSize);
    out.write<int32_t>(kFormatVersion);

    out.write<int32_t>(0);
    out.write<int32_t>(kDirectoryHeaderSize + storedLength);
    out.write<int32_t>(static_cast<int32_t>(records.size()));
    out.write<int32_t>(storedLength);
    out.write<int32_t>(static_cast<int32_t>(added.size()));
    out.bytes(directory);

    for (const AddedEntry& entry : added)
        out.bytes(entry.stored);
    return out.take();
}

bool ResourceIndexReader::save(const char* path, SaveAs form) {
    const Bytes archive = serialize();
    std::string text;
    if (form == SaveAs::kHeaderText) {
        headerBytesWritten = 0;
        const std::string lines =
            headerText(archive) + Core::format("};\nunsigned int kResource_size = %zu;\n", archive.size());
        for (char c : lines)
            text.append(c == '\n' ? 1 : 0, '\r') += c;
    }
    if (!Core::replaceFile(path, form == SaveAs::kHeaderText ? Core::asBytes(text) : archive))
        return false;
    added.clear();
    return true;
}

void ResourceIndexReader::writeHeaderText(const unsigned char* data, int length, FILE* file) {
    std::fputs(headerText({data, toCount(std::max(length, 0))}).c_str(), file);
}

std::string ResourceIndexReader::headerText(ByteSpan data) {
    std::string text;
    for (uint8_t byte : data) {
        if (headerBytesWritten == 0)
            text += "unsigned char kResource[] = {\n";
        appendFormat(text, "%#x,", byte);
        if (++headerBytesWritten % kValuesPerLine == 0)
            text += '\n';
    }
    return text;
}
