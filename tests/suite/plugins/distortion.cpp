/*
 * Describes the distortion for the shared suite and tests its automation, preset loading and
 * editor. The sound test compares single samples of a rendered buffer, while the editor tests run
 * once per host format on a real window. There, input goes into the window, the value is read back
 * from the plug-in, and the edits that reached the host are checked against it. Suite::kRow may be
 * defined only once in a program, so these tests cannot be linked together with another plug-in's.
 */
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
    // Mix is loaded as 0, so frame 99 still carries the dry 0.5, while frame 100 must already be
    // the clipped signal alone, 0.0631 * 3.98 = 0.251. A change that came a frame early or was
    // smoothed would fail.
    plugin->automate("Distortion Mix", 1.0, 100);
    const Host::Samples output = plugin->renderAligned(Host::Samples(200, 0.5f)).left;
    EXPECT_NEAR(output[99], 0.5f, 1e-6f);
    EXPECT_NEAR(output[100], 0.063095726f * 3.981072f, 1e-5f);
}

TEST(Distortion, APresetFileSetsTheEffectButNotTheGains) {
    const auto author = Suite::load({{"DistAlgorithm", 2}, {"Input Gain", 0.5f}});
    const Host::Bytes data = Host::parseState(author->state()).front().data;
    Core::ByteWriter preset;
    // Two name fields of fixed width come first, then the length of the data, then the data
    // itself, here the first chunk of a saved state.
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

namespace {

using Kind = Host::Edit::Kind;

constexpr Host::Point kLevelKnob{176, 264};
constexpr Host::Point kLevelField{240, 244};
constexpr Host::Point kAlgorithmMenu{348, 109};

/// The road of an edit, from a real window to the host, which is the same for every plug-in.
class DistortionEditor : public testing::TestWithParam<Host::Format> {
protected:
    /// The host has heard of one whole gesture on the level, and was left with the value that now plays.
    void expectGesture() {
        const std::vector<Host::Edit> edits = plugin->takeEdits();
        // Keeps edits.size() - 2 below from wrapping around on an empty list. A fatal failure
        // leaves only this helper, and the calling test goes on.
        ASSERT_GE(edits.size(), 3u);
        EXPECT_EQ(edits.front().kind, Kind::Begin);
        EXPECT_EQ(edits.back().kind, Kind::End);
        for (const Host::Edit& edit : edits)
            EXPECT_EQ(edit.name, "Distortion Level");
        EXPECT_NEAR(edits[edits.size() - 2].normalized, level(), 1e-6);
    }

    float level() { return plugin->get("DistLevel"); }

    // Has to stay above the window, since members are initialized in the order of their
    // declaration and the editor is opened from the plug-in.
    std::unique_ptr<Host::Plugin> plugin = Suite::load({}, GetParam());
    Host::EditorWindow& window = plugin->openEditor();
};

INSTANTIATE_TEST_SUITE_P(, DistortionEditor, testing::ValuesIn(Host::kFormats),
                         [](const auto& test) { return Host::formatName(test.param); });

TEST_P(DistortionEditor, MouseWheelAndKeysReachTheHostAsGestures) {
    window.drag(kLevelKnob, {kLevelKnob.x, kLevelKnob.y - 40});
    const float dragged = level();
    EXPECT_GT(dragged, 0.1f);
    expectGesture();

    window.wheel(kLevelKnob, -1);
    const float turned = level();
    EXPECT_LT(turned, dragged);
    expectGesture();

    constexpr int kUpArrow = 12;
    if (GetParam() == Host::Format::Aax)
        window.pressKey(Host::Key::Up);
    else
        EXPECT_TRUE(plugin->sendKey({.virtualKey = kUpArrow}));
    EXPECT_GT(level(), turned);
    expectGesture();

    window.doubleClick(kLevelField);
    // The field takes percent, so 25 becomes a level of 0.25 once Enter has been pressed.
    window.type("25");
    window.pressKey(Host::Key::Enter);
    window.settle();
    EXPECT_EQ(level(), 0.25f);
    expectGesture();

    EXPECT_FALSE(window.chooseFromMenu(kAlgorithmMenu, "Analogue"));
    EXPECT_TRUE(window.chooseFromMenu(kAlgorithmMenu, "Logic"));
    EXPECT_EQ(plugin->get("DistAlgorithm"), 2.0f);
}

TEST_P(DistortionEditor, ShowsAutomationWithoutReportingIt) {
    const auto knob = [&] { return window.screenshot().crop({kLevelKnob.x - 20, kLevelKnob.y - 20}, {40, 40}); };
    const Host::Image atZero = knob();
    plugin->set("Distortion Level", 0.9f);
    EXPECT_TRUE(window.pumpUntil([&] { return knob() != atZero; }));
    // The picture must return to exactly the first one, which works because the level starts at 0.
    plugin->set("Distortion Level", 0.0f);
    EXPECT_TRUE(window.pumpUntil([&] { return knob() == atZero; }));
    EXPECT_TRUE(plugin->takeEdits().empty());
}

}  // namespace
