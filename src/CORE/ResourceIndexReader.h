#pragma once

#include "CORE/Bytes.h"
#include "CORE/ResourceEntry.h"

#include <cstdio>
#include <list>
#include <optional>
#include <string>

/// Reads and builds "RESOURCE2" archives: a compressed directory followed by the entries' data.
///
/// A reader of one's own shares no state with any other, so it is the simplest way to read an archive:
/// `ResourceIndexReader(Resources::fontArchive()).read("arial.ttf")`.
class ResourceIndexReader {
public:
    enum class SaveAs { kBinary, kHeaderText };

    /// An empty archive to add files to.
    ResourceIndexReader() = default;
    /// The blob must outlive the reader. One that is no intact archive gives an empty reader.
    explicit ResourceIndexReader(Core::ByteSpan blob);
    ResourceIndexReader(const char* blob, int length);

    static bool hasMagic(Core::ByteSpan blob);

    /// The blob's entries, then those that were added.
    int entryCount() const { return static_cast<int>(entries.size() + added.size()); }
    /// Null when out of range.
    const ResourceEntry* entryAt(int index) const;

    /// The content of the first entry with exactly this name; none when it is missing or damaged.
    std::optional<Core::Bytes> read(std::string_view name) const;
    /// As `read`, in a buffer that lasts until `release` or the end of the reader.
    char* load(const char* name, unsigned* length);
    /// Ignores a pointer that `load` didn't return.
    void release(const char* data);

    /// Adds to what `save` will write. False when the name is longer than 255 bytes.
    bool add(std::string_view entryName, Core::ByteSpan content);
    /// Adds a file, under its own name when `entryName` is null. False when it can't be read.
    bool addFile(const char* path, const char* entryName);
    /// The archive of all that was added.
    Core::Bytes serialize() const;
    /// Writes the archive, or C++ text that defines `kResource` and `kResource_size`, and forgets what was added.
    bool save(const char* path, SaveAs form);
    /// Appends bytes to the array of a header text, opening it before the first.
    void writeHeaderText(const unsigned char* data, int length, FILE* file);

private:
    struct AddedEntry {
        ResourceEntry record;
        Core::Bytes stored;
    };

    std::string headerText(Core::ByteSpan data);

    std::vector<ResourceEntry> entries;
    std::optional<Core::ByteSpan> dataArea;
    std::list<Core::Bytes> handedOut;
    std::vector<AddedEntry> added;
    std::size_t headerBytesWritten = 0;
};
