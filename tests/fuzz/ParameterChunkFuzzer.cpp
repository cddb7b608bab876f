// The "ppCh" chunk, read as part of a host's state and then as part of a preset, whose ids are converted differently.

#include "fuzz/support/Effects.h"
#include "fuzz/support/Fuzzer.h"

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    return saveEachPlugin([](Plugin& plugin) { return plugin.getEffect().saveState(); });
}

void Fuzzer::run(Core::ByteSpan input) {
    loadAndPlay(input, [](Plugin& plugin, Core::ByteSpan chunk) {
        plugin.getEffect().loadState(chunk);
        plugin.getEffect().loadPreset(chunk);
    });
}
