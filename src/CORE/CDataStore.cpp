/*
 * Keeps named values in pooled memory and turns them into a tagged blob and back. Each entry is
 * built in the pool with its bytes right behind it and is listed by pointer twice: in `all`, from
 * which blobs are made, and in `selection`, which look-ups search. Writing builds the records,
 * puts the header before them, packs and then masks; parsing goes the opposite way and adds the
 * entries afresh. The tag tells whether content may be packed, but nothing in the blob tells that
 * it is masked, so `scramble` must be the same on both sides.
 */
#include "CORE/CDataStore.h"

#include "CORE/Files.h"
#include "CORE/Scramble.h"
#include "CORE/Strings.h"
#include "CORE/ZrocBlock.h"

#include <cstring>
#include <new>

namespace Core {

namespace {

constexpr std::string_view kPlainTag = "core";
constexpr std::string_view kPackedTag = "corZ";
constexpr std::string_view kRecordTag = "subc";
constexpr std::size_t kTagSize = 4;
constexpr uint32_t kFirstHeaderWord = 8;
constexpr uint32_t kSecondHeaderWord = 0;
constexpr uint8_t kScrambleTable[] = {0x3A, 0xD1, 0x6F, 0x85, 0x1C, 0xE7, 0x52, 0xB9, 0x04, 0x7D, 0xC6, 0x93, 0x2E};

// 65 bytes with the terminator, so 64 characters. That also fits the signed length byte in front
// of a stored name.
constexpr std::size_t kMaxNameLength = sizeof(CDataStoreEntry::name) - 1;
constexpr std::size_t kPoolBlockSize = 1'024'000;
constexpr std::size_t kPoolAlignment = 16;

// Hashing, copying and section matching all go through this cut, so a look-up with a name of 70
// characters still finds the entry that was stored under its first 64.
std::string_view storedName(const char* name) {
    return std::string_view(name ? name : "").substr(0, kMaxNameLength);
}

void writeName(ByteWriter& writer, std::string_view name) {
    writer.write<int8_t>(static_cast<int8_t>(name.size()));
    writer.text(name);
}

// A negative length byte counts as an empty name. Without the `max` it would convert to a huge
// count and fail the reader.
std::string readName(ByteReader& reader) {
    return std::string(reader.text(static_cast<std::size_t>(std::max<int>(reader.read<int8_t>(), 0))));
}

}  // namespace

void CDataStore::selectSection(const char* format, ...) {
    section.clear();
    // Starts from the full list each time, so a new selection replaces the last one instead of
    // narrowing it further.
    selection = all;
    if (!format)
        return;
    CORE_FORMAT_ARGUMENTS(name, format, format);
    section = storedName(name.c_str());
    std::erase_if(selection, [this](const CDataStoreEntry* entry) { return section != entry->sectionName; });
}

CDataStoreEntry* CDataStore::addEntry(const char* sectionName, const char* name, const void* data, unsigned length) {
    // Header and value share one allocation because `data()` looks for the bytes directly after
    // the struct.
    auto* entry = new (allocate(sizeof(CDataStoreEntry) + length)) CDataStoreEntry;
    keyHash(sectionName, name, &entry->hash);
    copyText(entry->sectionName, storedName(sectionName));
    copyText(entry->name, storedName(name));
    entry->length = length;
    // Pool memory starts as zeros and is never handed out twice, so skipping the copy leaves a
    // zero-filled value.
    if (data)
        std::memcpy(entry->data(), data, length);
    all.push_back(entry);
    // Added whatever its section is, so an entry from another section can be found until the next
    // `selectSection`.
    selection.push_back(entry);
    return entry;
}

void CDataStore::addValue(const char* name, const void* data, unsigned length) {
    addEntry(section.c_str(), name, data, length);
}

void* CDataStore::allocateValue(const char* name, unsigned length) {
    return addEntry(section.c_str(), name, nullptr, length)->data();
}

void CDataStore::addString(const char* name, const std::string& text) {
    addValue(name, text.data(), static_cast<unsigned>(text.size()));
}

bool CDataStore::replaceValue(const char* name, const void* data, unsigned length) {
    CDataStoreEntry* entry = findValue(name);
    if (!entry)
        return false;
    // A value of the same length is overwritten where it lies, so pointers to it stay good.
    // `memmove` allows `data` to overlap the value itself. Null data takes the other branch, which
    // gives zeros.
    if (data && entry->length == length) {
        std::memmove(entry->data(), data, length);
    } else {
        // Only the pointers go; the old bytes stay in the pool until `clear`. So `data` may point
        // into the old value while `addValue` copies it. The new entry moves to the end of both
        // lists.
        std::erase(all, entry);
        std::erase(selection, entry);
        addValue(name, data, length);
    }
    return true;
}

void CDataStore::getValue(const char* name, const void** data, unsigned* length) const {
    CDataStoreEntry* entry = findValue(name);
    *data = entry ? entry->data() : nullptr;
    *length = entry ? entry->length : 0;
}

void CDataStore::getString(const char* name, std::string& text) const {
    CDataStoreEntry* entry = findValue(name);
    // Copies by length, so NULs inside the value survive. A missing value empties `text`.
    text = entry ? std::string_view(entry->data(), entry->length) : "";
}

bool CDataStore::hasValue(const char* name) const {
    return findValue(name) != nullptr;
}

CDataStoreEntry* CDataStore::findEntry(const char* sectionName, const char* name, int length) const {
    uint64_t hash = 0;
    keyHash(sectionName, name, &hash);
    CDataStoreEntry* entry = findByHash(hash);
    return entry && (length == -1 || entry->length == static_cast<uint32_t>(length)) ? entry : nullptr;
}

CDataStoreEntry* CDataStore::findByHash(uint64_t hash) const {
    // A linear search in the order of adding: among entries with the same key the oldest wins.
    const auto found = std::ranges::find(selection, hash, &CDataStoreEntry::hash);
    return found == selection.end() ? nullptr : *found;
}

void CDataStore::keyHash(const char* sectionName, const char* name, uint64_t* hash) {
    *hash = 5381;
    // The section's characters come first, then the name's. In the empty section, "a" gives 5381 *
    // 33 + 97 = 177670. The cast to a signed byte keeps hashes equal on platforms where `char` is
    // unsigned.
    for (std::string_view text : {storedName(sectionName), storedName(name)})
        for (char c : text)
            *hash = *hash * 33 + static_cast<uint64_t>(static_cast<int8_t>(c));
}

void* CDataStore::allocate(std::size_t size) {
    // Goes up to the next multiple of 16, and a full step further when the size already is one:
    // 154 becomes 160, 160 becomes 176, and 0 becomes 16. As every request is such a multiple, the
    // offsets in a block are too.
    const std::size_t request = size / kPoolAlignment * kPoolAlignment + kPoolAlignment;
    PoolBlock* block = findBlock(request);
    if (!block)
        block = &blocks.emplace_back(PoolBlock{std::vector<char>(std::max(request, kPoolBlockSize))});
    block->used += request;
    return &block->storage[block->used - request];
}

PoolBlock* CDataStore::findBlock(std::size_t size) {
    // First fit: a small request can still use the room left in an older block after newer ones
    // were added.
    const auto found = std::ranges::find_if(blocks, [size](const PoolBlock& block) { return block.free() >= size; });
    return found == blocks.end() ? nullptr : &*found;
}

// Entries have nothing to destroy, so dropping the blocks is enough. The section name stays, and
// later values are still added under it.
void CDataStore::clear() {
    all.clear();
    selection.clear();
    blocks.clear();
}

Bytes CDataStore::makeBlob() const {
    // Built apart, since their total size goes in front of them. Section "a", name "b" and a
    // 3-byte value take 4 + 2 + 2 + 4 + 3 = 15 bytes, and the plain blob 4 + 12 + 15 = 31.
    ByteWriter records;
    for (CDataStoreEntry* entry : all) {
        records.text(kRecordTag);
        writeName(records, entry->sectionName);
        writeName(records, entry->name);
        records.write<uint32_t>(entry->length);
        records.bytes(asBytes(entry->data(), entry->length));
    }
    ByteWriter writer;
    writer.text(compress ? kPackedTag : kPlainTag);
    writer.write<uint32_t>(kFirstHeaderWord);
    writer.write<uint32_t>(kSecondHeaderWord);
    writer.write<uint32_t>(static_cast<uint32_t>(records.size()));
    writer.bytes(records.data());

    Bytes blob = writer.take();
    if (compress) {
        auto length = static_cast<unsigned>(blob.size() - kTagSize);
        ZrocBlock::pack(&blob[kTagSize], &length);
        blob.resize(kTagSize + length);
    }
    // Comes after packing and spares the tag, which `parse` compares before it unmasks anything.
    if (scramble)
        applyMask(std::span(blob).subspan(kTagSize), kScrambleTable);
    return blob;
}

void CDataStore::serialize(char** data, unsigned* length) {
    // Each call takes fresh pool memory, which is freed with the entries.
    const Bytes blob = makeBlob();
    *data = static_cast<char*>(std::memcpy(allocate(blob.size()), blob.data(), blob.size()));
    *length = static_cast<unsigned>(blob.size());
}

unsigned CDataStore::parse(const char* data, unsigned length) {
    Bytes blob(data, data + length);  // it may lie in the pool
    clear();
    // No bytes at all count as an empty store, not as damage.
    if (blob.empty())
        return 0;
    const std::string_view tag = ByteReader(blob).text(kTagSize);
    if (tag != kPlainTag && tag != kPackedTag) {
        // Fewer than 4 bytes read as 0, and so does a tag of four zero bytes. As 0 means success
        // to the caller, both become `kDamaged`.
        const auto number = ByteReader(blob).read<uint32_t>();
        return number != 0 ? number : kDamaged;
    }

    const std::span content = std::span(blob).subspan(kTagSize);
    if (scramble)
        applyMask(content, kScrambleTable);
    // Content that packing wouldn't shrink stays plain behind the packed tag.
    const auto unpacked = tag == kPackedTag ? ZrocBlock::unpack(content) : std::nullopt;
    if (parseContent(unpacked ? ByteSpan(*unpacked) : content))
        return 0;
    // Drops the entries that were added before the bad record.
    clear();
    return kDamaged;
}

bool CDataStore::parseContent(ByteSpan content) {
    ByteReader header(content);
    if (header.read<uint32_t>() != kFirstHeaderWord || header.read<uint32_t>() != kSecondHeaderWord)
        return false;
    // The inner reader sees only the stated number of bytes, so no record can run beyond them. If
    // that number is too large, it gets nothing, the loop is skipped and `header.ok()` answers
    // false.
    for (ByteReader records(header.bytes(header.read<uint32_t>())); records.remaining() > 0;) {
        // The reads follow the order in which `makeBlob` writes. After a failed one the rest give
        // zero or nothing, so one check before `addEntry` covers the whole record.
        const bool tagged = records.text(kTagSize) == kRecordTag;
        const std::string sectionName = readName(records);
        const std::string name = readName(records);
        const ByteSpan value = records.bytes(records.read<uint32_t>());
        if (!tagged || !records.ok())
            return false;
        addEntry(sectionName.c_str(), name.c_str(), value.data(), static_cast<unsigned>(value.size()));
    }
    return header.ok();
}

void CDataStore::loadFromSource(DataStoreSource* source, uint64_t a, uint64_t b) {
    const int count = source->available(a, b);
    // With nothing available the present content stays, whereas a blob that `parse` refuses leaves
    // the store empty.
    if (count <= 0)
        return;
    const auto length = static_cast<unsigned>(count);
    std::vector<char> blob(length);
    source->readInto(blob.data(), length);
    parse(blob.data(), length);
}

bool CDataStore::save(const char* path) {
    return replaceFile(path, makeBlob());
}

bool CDataStore::load(const char* path) {
    const auto blob = readFile(path);
    // A missing or empty file never reaches `parse`, so the present content survives it; a damaged
    // file clears the store.
    return blob && !blob->empty() && parse(asText(*blob).data(), static_cast<unsigned>(blob->size())) == 0;
}

}  // namespace Core
