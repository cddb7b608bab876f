#pragma once

#include "CORE/Bytes.h"
#include "CORE/CriticalSection.h"
#include "CORE/ResourceEntry.h"

#include <memory>
#include <optional>

/// The process-wide open archive, from which bitmaps and presets are loaded by name. It may be in the index format
/// (`ResourceIndexReader`) or the chunk format (`ResourceChunkReader`); with one of each open, the index answers.
///
/// Every call is safe on its own. Two threads can still replace each other's archive between `open` and `close`,
/// which a `Scope` prevents.
class ResourceArchive {
    struct Readers;

public:
    /// [any] Keeps an archive open for the calling thread, while other threads wait. Scopes nest: what was open
    /// before is open again afterwards.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Core::ByteSpan blob);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Core::ScopedLock held;
        std::unique_ptr<Readers> outer;
    };

    ResourceArchive() = delete;

    /// [any] The blob must last until `close`.
    static void open(Core::ByteSpan blob);
    static void open(const void* blob, int length);
    /// [any] Also frees what `load` handed out.
    static void close();

    /// [any] A copy of the entry's content; none when it is missing or damaged, or no archive is open.
    static std::optional<Core::Bytes> read(const char* name);
    /// [any] As `read`, in a buffer that lasts until `release` or `close`; null on failure.
    static const char* load(const char* name, unsigned* length);
    /// [any]
    static void release(const char* data);

    /// [any] -1 when no archive is open.
    static int entryCount();
    /// [any] Null when out of range.
    static const ResourceName* entryAt(int index);

private:
    static std::unique_ptr<Readers> current;
};
