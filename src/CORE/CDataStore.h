#pragma once

#include "CORE/Bytes.h"
#include "CORE/Format.h"

#include <deque>
#include <string>

namespace Core {

/// One value; its bytes follow it in the pool.
struct CDataStoreEntry {
    uint64_t hash = 0;
    char sectionName[65] = {};
    char name[65] = {};
    uint32_t length = 0;

    char* data() { return reinterpret_cast<char*>(this + 1); }
};

/// Zero-filled memory that is handed out from the front and freed only as a whole.
struct PoolBlock {
    std::vector<char> storage;
    std::size_t used = 0;

    std::size_t capacity() const { return storage.size(); }
    std::size_t free() const { return capacity() - used; }
};

/// Where `CDataStore::loadFromSource` gets a blob.
class DataStoreSource {
public:
    virtual int available(uint64_t a, uint64_t b) = 0;
    virtual void readInto(void* buffer, unsigned count) = 0;

protected:
    ~DataStoreSource() = default;
};

/// Named byte values in sections, which turn into one blob and back. Names are cut to 64 bytes, and a value is
/// known by the hash of its two names alone. Pointers last until `clear` or `parse`. Belongs to one thread.
class CDataStore {
public:
    /// What `parse` answers for a blob that is cut or inconsistent.
    static constexpr unsigned kDamaged = 0xFFFFFFFF;

    CDataStore() = default;
    virtual ~CDataStore() = default;
    CDataStore(const CDataStore&) = delete;
    CDataStore& operator=(const CDataStore&) = delete;

    /// Obscures the blob; the reader has to know.
    void setScramble(bool on) { scramble = on; }
    void setCompress(bool on) { compress = on; }

    /// Narrows look-ups to one section, in which values are then added. Null selects every entry.
    void selectSection(const char* format, ...) CORE_PRINTF(2, 3);

    /// Doesn't look for an existing key. A null section is the empty one; null data gives zeros.
    CDataStoreEntry* addEntry(const char* sectionName, const char* name, const void* data, unsigned length);
    void addValue(const char* name, const void* data, unsigned length);
    /// A zero-filled value for the caller to fill.
    void* allocateValue(const char* name, unsigned length);
    void addString(const char* name, const std::string& text);
    /// False when there is no such value.
    bool replaceValue(const char* name, const void* data, unsigned length);

    /// Null and 0 when there is no such value.
    void getValue(const char* name, const void** data, unsigned* length) const;
    void getString(const char* name, std::string& text) const;
    bool hasValue(const char* name) const;
    /// The first selected entry with the key, provided that it has the length or `length` is -1.
    CDataStoreEntry* findEntry(const char* sectionName, const char* name, int length) const;
    CDataStoreEntry* findByHash(uint64_t hash) const;
    static void keyHash(const char* sectionName, const char* name, uint64_t* hash);

    /// Memory from the pool, aligned to 16 bytes.
    void* allocate(std::size_t size);
    /// The first block with so much room, or null.
    PoolBlock* findBlock(std::size_t size);
    void clear();

    /// The blob lies in the pool.
    void serialize(char** data, unsigned* length);
    /// Replaces the content and answers 0. Otherwise the store is empty and the answer is the unknown tag as a
    /// number, or `kDamaged`.
    unsigned parse(const char* data, unsigned length);
    void loadFromSource(DataStoreSource* source, uint64_t a, uint64_t b);
    bool save(const char* path);
    /// False when the file is missing, empty or not understood.
    bool load(const char* path);

private:
    CDataStoreEntry* findValue(const char* name) const { return findEntry(section.c_str(), name, -1); }
    Bytes makeBlob() const;
    bool parseContent(ByteSpan content);

    bool scramble = false;
    bool compress = false;
    std::vector<CDataStoreEntry*> all;
    std::vector<CDataStoreEntry*> selection;
    std::string section;
    std::deque<PoolBlock> blocks;
};

}  // namespace Core
