/*
 * Loads the built YOX Distortion through a test host, once as VST2 and once as VST3, and works its
 * editor with mouse, keyboard and menus. Results are read back from three sides: parameter values
 * through the host, pixels from screenshots and preset files in a temporary folder. The fixture
 * sets that folder before it loads the plug-in and clears the setting afterwards. Clicks use fixed
 * window coordinates, so a change to the layout has to be followed here.
 */
#include "CORE/Registry.h"
#include "editor/presets/ContentLocation.h"
#include "host/EditorWindow.h"
#include "host/Plugin.h"
#include "host/Signals.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

constexpr Host::Point kName{160, 23};
constexpr Host::Point kNextPreset{278, 23};
constexpr Host::Point kPresetMenu{290, 23};
constexpr Host::Point kGear{680, 449};

/// YOX Distortion with a preset folder of its own.
class DistortionEditor : public testing::TestWithParam<Host::Format> {
protected:
    DistortionEditor() {
        // Comes before the load, so the plug-in has this folder from the start. The name holds an
        // accented letter in UTF-8, which takes the preset tests through a path outside ASCII.
        SetContentLocation("Distortion", folder.path("Pr\xC3\xA9sets").c_str());
        plugin = Host::Plugin::load("YOX Distortion", GetParam());
    }

    ~DistortionEditor() override {
        // The registry outlives the test, and the folder does not.
        writeRegistryString(Core::productRegistryKey().c_str(), "ContentLocation_Distortion", "");
    }

    bool hasPreset(const std::string& name) const { return folder.has("Pr\xC3\xA9sets/" + name + ".fxPreset"); }

    // Declared before the plug-in and thus destroyed after it, so the folder is still there while
    // the plug-in unloads.
    TempFolder folder;
    std::unique_ptr<Host::Plugin> plugin;
};

TEST_P(DistortionEditor, ControlsMetersAndSystemPageWork) {
    Host::EditorWindow& window = plugin->openEditor();
    EXPECT_EQ(window.size().width, 700);
    EXPECT_EQ(window.size().height, 470);

    // A drag of 100 pixels upwards takes the knob from 0 to about half its range.
    window.drag({176, 264}, {176, 164});
    EXPECT_NEAR(plugin->get("Distortion Level"), 0.5f, 0.01f);
    EXPECT_TRUE(window.chooseFromMenu({340, 108}, "Logic"));
    EXPECT_EQ(plugin->get("DistAlgorithm"), 2.0f);

    const Host::Image quiet = window.screenshot();
    plugin->render(Host::stereoNoise(0.5f, 4096));
    const Host::Image loud = window.screenshot();
    // The two meters mirror each other: the left one starts at x = 31, the right one ends at 614 +
    // 55 = 669, which is 31 short of the window's 700.
    for (const Host::Point meter : {Host::Point{31, 78}, {614, 78}})
        EXPECT_FALSE(loud.crop(meter, {55, 147}) == quiet.crop(meter, {55, 147}));

    window.click(kGear);
    EXPECT_NE(window.screenshot().at({349, 200}), loud.at({349, 200}));
    // The same drag as before, now with the system page open. If it still reached the knob, the
    // level would rise well above 0.5.
    window.drag({176, 264}, {176, 164});
    EXPECT_NEAR(plugin->get("Distortion Level"), 0.5f, 0.01f);
}

TEST_P(DistortionEditor, PresetsAreSavedRenamedAndLoaded) {
    Host::EditorWindow& window = plugin->openEditor();
    plugin->set("Distortion Level", 0.75f);
    window.doubleClick(kName);
    // The dot belongs to the name: the file must be "Lead 2.5.fxPreset", with ".5" not taken for
    // an extension.
    window.type("Lead 2.5");
    window.pressKey(Host::Key::Enter);
    ASSERT_TRUE(window.chooseFromMenu(kPresetMenu, "Save Preset"));
    EXPECT_TRUE(hasPreset("Lead 2.5"));

    ASSERT_TRUE(window.chooseFromMenu(kPresetMenu, "Rename Preset"));
    window.type("Solo");
    window.pressKey(Host::Key::Enter);
    EXPECT_TRUE(hasPreset("Solo"));
    EXPECT_FALSE(hasPreset("Lead 2.5"));

    // Puts the level back to 0, so the 0.75 seen after the next click can only come from the
    // preset file. "Solo" is the one preset this test has left in the folder.
    ASSERT_TRUE(window.chooseFromMenu(kPresetMenu, "Default Settings"));
    EXPECT_EQ(plugin->get("Distortion Level"), 0.0f);
    window.click(kNextPreset);
    EXPECT_NEAR(plugin->get("Distortion Level"), 0.75f, 1e-6f);
}

// The prefix is left empty, so the tests are named DistortionEditor.<test>/0 for VST2 and /1 for
// VST3.
INSTANTIATE_TEST_SUITE_P(, DistortionEditor, testing::Values(Host::Format::Vst2, Host::Format::Vst3));

}  // namespace
