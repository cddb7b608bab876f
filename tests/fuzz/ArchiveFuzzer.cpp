// Resource archives, in the index format and in the chunk format.

#include "CORE/ResourceArchive.h"
#include "CORE/ResourceChunkReader.h"
#include "CORE/ResourceIndexReader.h"
#include "fuzz/support/Fuzzer.h"

namespace {

constexpr int kMostEntriesRead = 16;

Core::Bytes chunkRecords() {
    Core::ByteWriter out;
    for (const std::string_view name : {"knob.png", "presets/Warm.fxPreset"}) {
        out.field("Rcnk", 5);
        out.field(name, 255);
        for (const int word : {0, 280, 4096, static_cast<int>(name.size()), 0})
            out.write<int32_t>(word);
        out.text(name);
    }
    return out.take();
}

Core::Bytes packChunk(Core::ByteSpan records, bool compress) {
    ResourceChunkReader writer;
    writer.setCompress(compress);
    char* chunk = nullptr;
    const unsigned length = writer.pack(records.data(), static_cast<int>(records.size()), &chunk);
    return Fuzzer::copyOf(chunk, length);
}

void readEntries(Core::ByteSpan archive) {
    const ResourceArchive::Scope open(archive);
    for (int i = 0; i < std::min(ResourceArchive::entryCount(), kMostEntriesRead); ++i)
        ResourceArchive::read(ResourceArchive::entryAt(i)->name);
}

}  // namespace

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    // Added once, while compression is real: an entry that doesn't shrink is stored masked.
    static const ResourceIndexReader index = [] {
        ResourceIndexReader writer;
        writer.add("knob.png", Core::asBytes(std::string(100, 'k')));
        writer.add("presets/Warm.fxPreset", Core::asBytes("abc"));
        return writer;
    }();
    return {index.serialize(), packChunk(chunkRecords(), true), packChunk(chunkRecords(), false), chunkRecords()};
}

void Fuzzer::run(Core::ByteSpan input) {
    readEntries(input);
    // A chunk's payload is scrambled, so the input is also tried as its bare records.
    if (Core::asText(input).starts_with("Rcnk"))
        readEntries(packChunk(input, false));
}
