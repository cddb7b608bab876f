// ZIP archives, listed in both ways, read and extracted.

#include "CORE/Files.h"
#include "CORE/StreamFile.h"
#include "fuzz/support/Fuzzer.h"
#include "support/TempFolder.h"

#include <minizip/zip.h>

namespace {

constexpr int kMostEntriesRead = 16;

// Packs a folder, a file within it and a name that leads out of the target folder, the case that
// extract checks. Method 0 stores the 40 bytes as they are, while Z_DEFLATED compresses them.
Core::Bytes makeZip(int method, bool zip64) {
    const std::string path = Fuzzer::scratchFolder().path("seed.zip");
    const zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const std::string_view name : {"rooms/", "rooms/hall.txt", "../outside"}) {
        const std::string content(name.ends_with('/') ? 0 : 40, 'c');
        zipOpenNewFileInZip64(zip, name.data(), nullptr, nullptr, 0, nullptr, 0, "note", method, Z_BEST_SPEED, zip64);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, "comment");
    return *Core::readFile(path);
}

// Accepts a null entry, as from an archive that can't be listed, and follows at most sixteen
// links. The caller owns what readEntry returns and has to free it; a null result must come with a
// length of 0.
void readEntries(StreamFile& zip, const ZipEntry* entry) {
    for (int i = 0; entry && i < kMostEntriesRead; ++i, entry = entry->next) {
        uint64_t length = 0;
        char* content = zip.readEntry(entry, &length);
        Fuzzer::require(length == (content ? entry->uncompressedSize : 0), "an entry has the size that is listed");
        Fuzzer::touch(content, length);
        std::free(content);
    }
}

void extract(StreamFile& zip) {
    const std::filesystem::path parent = Fuzzer::scratchFolder().locate("extracted");
    std::filesystem::create_directories(parent / "target");
    for (const bool flatten : {false, true})
        zip.extractMatching((parent / "target").c_str(), ".*", flatten);
    // With the target gone, anything left in the parent was written outside it: "../outside",
    // taken literally, would end up right there. The check needs a parent that holds nothing else.
    std::filesystem::remove_all(parent / "target");
    Fuzzer::require(std::filesystem::is_empty(parent), "nothing is extracted outside the folder");
}

}  // namespace

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    return {makeZip(Z_DEFLATED, false), makeZip(0, false), makeZip(Z_DEFLATED, true)};
}

void Fuzzer::run(Core::ByteSpan input) {
    StreamFile zip;
    if (const ZipEntry* first = zip.listZipEntries("%s", writeScratchFile("input.zip", input).c_str())) {
        readEntries(zip, first);
        extract(zip);
    }

    // The input is read-only, so the memory functions get a copy that they can take by a plain
    // pointer. This part also runs when the listing from the file gave nothing.
    Core::Bytes memory(input.begin(), input.end());
    readEntries(zip, zip.attachZipMemory(memory.data(), memory.size()));
    zip.attachMemory(memory.data(), memory.size());
    zip.scanZipEntriesWithMinizip();
    // The result is freed even when no name matches, as free does nothing with a null pointer.
    std::free(zip.readEntryByName("#.*\\.txt", nullptr));
}
