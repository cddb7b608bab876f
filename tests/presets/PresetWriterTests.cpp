#include "CORE/Registry.h"
#include "editor/presets/CSinglePresetFile.h"
#include "effects/distortion/CFXDistortion.h"
#include "presets/PresetWriter.h"
#include "support/TempFolder.h"
#include "support/native/CORE/FakeSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(PresetWriter, WritesFilesThatLoadAndLeavesTheRegistryAlone) {
    const TempFolder folder;
    const FactoryPreset lead{"Lead 2.5", {{"Distortion Level", 0.5f}, {"DistPostGain", -3.0f}}};
    writeFactoryPresets({createInsertFX<CFXDistortion>, {lead}}, folder.path("new"));

    CFXDistortion effect;
    ASSERT_TRUE(Moxel::CSinglePresetFile().load(&effect, folder.path("new/Lead 2.5.fxPreset").c_str()));
    EXPECT_EQ(effect.getParameter(CFXDistortion::kLevel)->getValue(), 0.5f);
    EXPECT_EQ(effect.getParameter(CFXDistortion::kGain)->getValue(), -3.0f);
    ASSERT_TRUE(Moxel::CSinglePresetFile().load(&effect, folder.path("new/Default Preset.fxPreset").c_str()));
    EXPECT_EQ(effect.getParameter(CFXDistortion::kLevel)->getValue(), 0.0f);
    EXPECT_FALSE(
        FakeSystem::registryValue(FakeSystem::Hive::kUser, Core::productRegistryKey(), "ContentLocation_Distortion"));
}

TEST(PresetWriter, RefusesMistakesInTheTable) {
    const TempFolder folder;
    const FactoryPreset mistakes[] = {
        {"Unknown", {{"Distortion Levle", 0.5f}}},
        {"Too high", {{"Distortion Level", 50.0f}}},
        {"Bypassed", {{"Bypass", 1.0f}}},
        {"Default Preset", {}},
        {"No/Folder", {}},
    };
    for (const FactoryPreset& preset : mistakes)
        EXPECT_THROW(writeFactoryPresets({createInsertFX<CFXDistortion>, {preset}}, folder.path()), std::runtime_error)
            << preset.name;
}

}  // namespace
