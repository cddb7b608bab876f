#include "suite/Row.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

const Suite::Row Suite::kRow{
    .name = "YOX Distortion",
    .uniqueId = "Ddst",
    .parameters = {"Distortion Level", "Distortion Gain", "Distortion Mix", "Distortion Tone", "Distortion Symmetry",
                   "Distortion Clip Filter"},
    .working = {{"DistAlgorithm", 1}, {"Distortion Level", 0.8f}, {"Distortion Clip Filter", 5000}},
};

TEST(Distortion, AutomationLandsOnItsSampleInVst3) {
    // At level 1 "Logic" clips a loud signal at 0.0631, and makes up for that with a gain of 3.98.
    const auto plugin = Suite::load({{"DistAlgorithm", 2}, {"Distortion Level", 1}, {"Distortion Mix", 0}});
    plugin->automate("Distortion Mix", 1.0, 100);
    const Host::Samples output = plugin->renderAligned(Host::Samples(200, 0.5f)).left;
    EXPECT_NEAR(output[99], 0.5f, 1e-6f);
    EXPECT_NEAR(output[100], 0.063095726f * 3.981072f, 1e-5f);
}

TEST(Distortion, APresetFileSetsTheEffectButNotTheGains) {
    const auto author = Suite::load({{"DistAlgorithm", 2}, {"Input Gain", 0.5f}});
    const Host::Bytes data = Host::parseState(author->state()).front().data;
    Core::ByteWriter preset;
    preset.field("Distortion", 65);
    preset.field("Fuzz", 131);
    preset.write<int32_t>(static_cast<int32_t>(data.size()));
    preset.bytes(data);
    const TempFolder folder;

    const auto plugin = Suite::load();
    plugin->loadPreset(folder.write("Fuzz.fxPreset", Core::asText(preset.data())));
    EXPECT_EQ(plugin->get("DistAlgorithm"), 2.0f);
    EXPECT_EQ(plugin->get("Input Gain"), 1.0f);
}
