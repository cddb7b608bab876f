// The state that a host keeps: a store of records, with an effect's own state in one of them.

#include "fuzz/support/Effects.h"
#include "fuzz/support/Fuzzer.h"

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    return saveEachPlugin([](Plugin& plugin) {
        void* chunk = nullptr;
        const int size = plugin.getChunk(&chunk);
        return copyOf(chunk, size);
    });
}

void Fuzzer::run(Core::ByteSpan input) {
    loadAndPlay(input, [](Plugin& plugin, Core::ByteSpan state) {
        plugin.setChunk(state.data(), static_cast<int>(state.size()));
    });
}
