#pragma once

#include "CORE/Bytes.h"
#include "CORE/ResourceEntry.h"

#include <optional>

struct ResourceChunkItem : ResourceName {
    const char* data = nullptr;
    unsigned length = 0;
};

/// Somewhere to keep chunks under keys of the caller's choice.
class ChunkStorage {
public:
    virtual void getChunk(uint64_t key, const void** data, unsigned* length) = 0;
    virtual void putChunk(uint64_t key, const void* data, unsigned length) = 0;

protected:
    ~ChunkStorage() = default;
};

/// The chunk format of resources: one scrambled, usually compressed payload that holds a list of "Rcnk" records.
class ResourceChunkReader {
public:
    /// Results of `parse` and `readFrom`.
    enum Result : int { kAccepted = 0, kRefused = 2 };

    ResourceChunkReader() = default;
    ResourceChunkReader(const ResourceChunkReader&) = delete;  // the items point into the payload
    ResourceChunkReader& operator=(const ResourceChunkReader&) = delete;

    void clear();
    /// Also turns compression back on.
    void reset();
    void setCompress(bool on) { compress = on; }

    /// Replaces the content. A sound header over a payload that doesn't inflate is accepted, without items.
    Result parse(const void* chunk, unsigned length);
    Result readFrom(ChunkStorage* storage, uint64_t key);
    /// Adds the items of a record list, up to the first unsound record. They point into the caller's memory.
    void parseRecords(const void* records, int length);

    int itemCount() const { return static_cast<int>(items.size()); }
    /// Null when out of range.
    const ResourceChunkItem* itemAt(int index) const;
    /// The length of the first item of that name; 0, and null data, when there is none.
    unsigned find(const char* name, const char** data) const;

    /// Returns the length of the chunk, which lasts until the next packing or parsing.
    unsigned pack(const void* data, int length, char** chunk);
    /// Packs the payload that was parsed; 0, and a null chunk, when there is none.
    unsigned packData(char** chunk);
    /// Hands the result of `packData` to the storage. Always 0.
    int writeTo(uint64_t key, ChunkStorage* storage);

private:
    std::optional<Core::Bytes> payload;
    std::vector<ResourceChunkItem> items;
    Core::Bytes packed;
    bool compress = true;
};
