#include "CORE/ResourceArchive.h"

#include "CORE/CriticalSection.h"
#include "CORE/ResourceChunkReader.h"
#include "CORE/ResourceIndexReader.h"

/// At least one of the two is set.
struct ResourceArchive::Readers {
    std::optional<ResourceIndexReader> index;
    std::optional<ResourceChunkReader> chunk;
};

constinit std::unique_ptr<ResourceArchive::Readers> ResourceArchive::current;

namespace {

/// Made at first use, because static initialisers may already load resources.
const Core::CriticalSection& archiveLock() {
    static const Core::CriticalSection lock;
    return lock;
}

}  // namespace

ResourceArchive::Scope::Scope(Core::ByteSpan blob) : held(archiveLock()), outer(std::move(current)) {
    open(blob);
}

ResourceArchive::Scope::~Scope() {
    current = std::move(outer);
}

void ResourceArchive::open(Core::ByteSpan blob) {
    const Core::ScopedLock held(archiveLock());
    if (!current)
        current = std::make_unique<Readers>();
    if (ResourceIndexReader::hasMagic(blob))
        current->index.emplace(blob);
    else
        current->chunk.emplace().parse(blob.data(), static_cast<unsigned>(blob.size()));
}

void ResourceArchive::open(const void* blob, int length) {
    open(Core::asBytes(blob, static_cast<std::size_t>(std::max(length, 0))));
}

void ResourceArchive::close() {
    const Core::ScopedLock held(archiveLock());
    current.reset();
}

std::optional<Core::Bytes> ResourceArchive::read(const char* name) {
    const Core::ScopedLock held(archiveLock());
    unsigned length = 0;
    const char* data = load(name, &length);
    if (!data)
        return std::nullopt;
    Core::Bytes content(data, data + length);
    release(data);
    return content;
}

const char* ResourceArchive::load(const char* name, unsigned* length) {
    const Core::ScopedLock held(archiveLock());
    if (!name || !current)
        return nullptr;
    if (current->index)
        return current->index->load(name, length);
    const char* data = nullptr;
    const unsigned found = current->chunk->find(name, &data);
    if (length)
        *length = found;
    return data;
}

void ResourceArchive::release(const char* data) {
    const Core::ScopedLock held(archiveLock());
    if (current && current->index)
        current->index->release(data);
}

int ResourceArchive::entryCount() {
    const Core::ScopedLock held(archiveLock());
    if (!current)
        return -1;
    return current->index ? current->index->entryCount() : current->chunk->itemCount();
}

const ResourceName* ResourceArchive::entryAt(int index) {
    const Core::ScopedLock held(archiveLock());
    if (!current)
        return nullptr;
    if (current->index)
        return current->index->entryAt(index);
    return current->chunk->itemAt(index);
}
