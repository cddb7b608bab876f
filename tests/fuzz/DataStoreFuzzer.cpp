// The blob of the keyed data store: plain, packed and scrambled.

#include "CORE/CDataStore.h"
#include "fuzz/support/Fuzzer.h"

namespace {

Core::Bytes blobOf(Core::CDataStore& store) {
    char* data = nullptr;
    unsigned length = 0;
    store.serialize(&data, &length);
    return Fuzzer::copyOf(data, length);
}

// The store's own parse returns 0 for success, which is turned into true here.
bool parse(Core::CDataStore& store, Core::ByteSpan blob) {
    return store.parse(Core::asText(blob).data(), static_cast<unsigned>(blob.size())) == 0;
}

}  // namespace

// Saves one store in all four combinations of compression and scrambling. The run of 100 equal
// letters gives compression something to shrink, and the value of length 0 covers an entry without
// content.
std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    Core::CDataStore store;
    store.addString("name", "Hall");
    store.selectSection("view");
    store.addString("name", std::string(100, 'n'));
    store.allocateValue("empty", 0);

    std::vector<Core::Bytes> seeds;
    for (const bool compress : {false, true}) {
        for (const bool scramble : {false, true}) {
            store.setCompress(compress);
            store.setScramble(scramble);
            seeds.push_back(blobOf(store));
        }
    }
    return seeds;
}

void Fuzzer::run(Core::ByteSpan input) {
    // The input is tried under both settings, each with a fresh store so that nothing carries
    // over.
    for (const bool scramble : {false, true}) {
        Core::CDataStore store;
        store.setScramble(scramble);
        if (!parse(store, input)) {
            require(!store.hasValue("name"), "a refused blob leaves nothing");
            continue;
        }
        const Core::Bytes saved = blobOf(store);
        // Parsing into the same store must replace its content: if entries piled up, the second
        // blob would differ from the first.
        require(parse(store, saved) && blobOf(store) == saved, "what was read can be saved and read again");

        std::string name;
        // Reads and overwrites a value in a section that the input may or may not contain.
        store.selectSection("view");
        store.getString("name", name);
        store.replaceValue("name", "Room", 4);
    }
}
