// The factory presets that a plug-in carries, loaded through its built library as the preset browser loads them.

#include "host/File.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace Suite {
namespace {

using namespace Host;

// Checks the preset files of the plug-in under test in two ways: their number, and what a newly
// loaded instance does with them. Both tests take their files from the same sorted listing, which
// is empty when the directory does not exist. The loading test then has nothing to loop over and
// passes, so it is the counting test that notices missing presets.
std::vector<std::filesystem::path> factoryPresets() {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(kFactoryPresets))
        for (const auto& entry : std::filesystem::directory_iterator(kFactoryPresets))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

/// The parameters that a preset sets: the gains, the limiter and the bypass stay as they are.
bool presetSets(const StoredParameter& parameter) {
    return !parameter.id.starts_with('_') && parameter.id != "kBypass";
}

TEST(FactoryPresets, AreFourToSixAndADefault) {
    const std::vector<std::filesystem::path> files = factoryPresets();
    if (kRow.name == "YOX Impulse") {
        EXPECT_TRUE(files.empty());
        return;
    }
    const bool hasDefault = std::ranges::count(files, "Default Preset.fxPreset", &std::filesystem::path::filename) == 1;
    EXPECT_EQ(hasDefault, kRow.name != "YOX Equalizer");
    // The default does not count towards the four to six, so a plug-in that has one carries five
    // to seven files in all.
    const size_t own = files.size() - (hasDefault ? 1 : 0);
    EXPECT_TRUE(own >= 4 && own <= 6) << own << " presets";
}

TEST(FactoryPresets, EachLoadsWithBypassOffAndSounds) {
    const Stereo input = stereoNoise(0.5f, 22050);
    for (const std::filesystem::path& file : factoryPresets()) {
        SCOPED_TRACE(file.filename().string());
        // Parsed straight from the file, so the expected values do not depend on the plug-in that
        // is about to load it.
        const Bytes stored = stateOfPreset(readFile(file.string()));
        const auto plugin = Suite::load();
        kRow.equip(*plugin);
        plugin->loadPreset(file.string());

        const Bytes loaded = plugin->state();
        EXPECT_EQ(storedValue(stored, "kBypass"), 0.0f);
        for (const StoredParameter& parameter : storedParameters(stored))
            if (presetSets(parameter)) {
                EXPECT_EQ(storedValue(loaded, parameter.id), parameter.value) << parameter.id;
            }

        const Stereo output = plugin->render(input);
        ASSERT_TRUE(isFinite(output));
        // The channels are added, so a preset that sounds on one side only still passes.
        EXPECT_GT(rms(output.left) + rms(output.right), 1e-3) << "silent";
    }
}

}  // namespace
}  // namespace Suite
