// ".fxPreset" files.

#include "CORE/Files.h"
#include "editor/presets/CSinglePresetFile.h"
#include "fuzz/support/Effects.h"
#include "fuzz/support/Fuzzer.h"

namespace {

constexpr const char* kFileName = "Warm.fxPreset";

}  // namespace

std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    return saveEachPlugin([](Plugin& plugin) {
        // Writing an empty scratch file first yields the path that save then fills and readFile
        // reads back.
        const std::string path = writeScratchFile(kFileName, {});
        require(Moxel::CSinglePresetFile().save(&plugin.getEffect(), path.c_str()), "a preset can be saved");
        return *Core::readFile(path);
    });
}

void Fuzzer::run(Core::ByteSpan input) {
    loadAndPlay(input, [](Plugin& plugin, Core::ByteSpan content) {
        Moxel::CSinglePresetFile file;
        // The result of load is not looked at: the limit on the name's length has to hold whether
        // the content was accepted or refused.
        file.load(&plugin.getEffect(), writeScratchFile(kFileName, content).c_str());
        require(file.getPresetName().size() <= Moxel::kMaxPresetNameLength, "the name ends with its field");
    });
}
