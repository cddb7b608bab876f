/*
 * Drives a hosted equalizer through its plugin parameters and checks the switches, saved state and
 * audio that come back. Bypass and the band switches share state: bypass shows every band as off
 * and gives the earlier switches back when it ends. Tests that listen for ringing render a loud
 * block first and then silence, so the order of render and parameter changes is what they check.
 */
#include "effects/equalizer/CFXEqualizer.h"
#include "support/plugin_rig/PluginRig.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Eq;

struct Equalizer : testing::Test, Moxel::HostedPlugin {
    void set(int band, BandParameter which, float value) { parameter(parameterOf(band, which)).setValue(value); }
    void bypass(bool on) { parameter(CGrendlowe_NerraPlugin::kBypass).setValue(on); }

    /// Such as "1010".
    std::string switches() const {
        std::string text;
        for (int band = 0; band < kBandCount; ++band)
            text += parameter(parameterOf(band, kEnable)).getBoolValue() ? '1' : '0';
        return text;
    }
    // Needs a character for each band, band 0 first; anything but '1' switches the band off.
    void setSwitches(std::string_view text) {
        for (int band = 0; band < kBandCount; ++band)
            set(band, kEnable, text[band] == '1');
    }

    // The base classes are built before this member, so the plugin already exists here. A plugin
    // with another effect makes the cast throw.
    CFXEqualizer& effect = dynamic_cast<CFXEqualizer&>(plugin().getEffect());
};

TEST_F(Equalizer, BypassBorrowsTheBandSwitches) {
    setSwitches("1010");
    bypass(false);
    EXPECT_EQ(switches(), "1010");
    bypass(true);
    // A second bypass must not remember the zeros shown by the first, or "1010" would be lost.
    bypass(true);
    EXPECT_EQ(switches(), "0000");
    effect.saveState();
    EXPECT_EQ(switches(), "0000");
    bypass(false);
    EXPECT_EQ(switches(), "1010");
    EXPECT_FALSE(effect.isBypassed());

    set(0, kGain, 12);
    // Switching the last band off by hand counts as bypass too, so the gain of 12 must leave the
    // impulse bit for bit as it was.
    setSwitches("0000");
    EXPECT_TRUE(effect.isBypassed());
    EXPECT_EQ(render(effect, Stereo::impulse(64, 0.5f)), Stereo::impulse(64, 0.5f));
}

TEST_F(Equalizer, LoadedSwitchesWinWhateverIsBypassed) {
    for (bool savedBypassed : {false, true}) {
        for (bool loadedBypassed : {false, true}) {
            SCOPED_TRACE(testing::Message() << savedBypassed << " into " << loadedBypassed);
            setSwitches("0110");
            bypass(savedBypassed);
            const Core::Bytes state = effect.saveState();
            bypass(false);
            setSwitches("1001");
            bypass(loadedBypassed);

            effect.loadState(state);
            EXPECT_EQ(switches(), savedBypassed ? "0000" : "0110");
            // Equal bytes show that the switches hidden behind a bypass are saved too, not just
            // the zeros on display.
            EXPECT_EQ(effect.saveState(), state);
            bypass(false);
            EXPECT_EQ(switches(), "0110");
        }
    }
    bypass(true);
    effect.loadDefaultPreset();
    EXPECT_EQ(switches(), "1111");
}

TEST_F(Equalizer, ASwitchClearsItsBandButOtherChangesKeepItRinging) {
    set(0, kGain, 15);
    render(effect, Stereo::impulse(16, 1));
    setSwitches("1000");
    // The input is silent now, so anything heard would be left over in the filters.
    EXPECT_LT(std::abs(render(effect, Stereo(1)).left[0]), 1e-20f);

    render(effect, Stereo::impulse(16, 1));
    set(0, kFrequency, 230);
    EXPECT_GT(std::abs(render(effect, Stereo(1)).left[0]), 1e-3f);
}

TEST_F(Equalizer, TheTailEndsAfterTwoSilentSeconds) {
    effect.setSampleRate(48000);
    render(effect, Stereo::impulse(1, 1));
    setSwitches("1111");
    // Two seconds at 48000 Hz are 96000 frames: after 95999 the tail is still active, and one more
    // ends it.
    render(effect, Stereo(95999));
    EXPECT_TRUE(effect.isTailActive());
    render(effect, Stereo(1));
    EXPECT_FALSE(effect.isTailActive());
}

TEST_F(Equalizer, TheLowestBandsDoNotRunAwayAtExtremeRates) {
    effect.setSampleRate(1.23e6f);
    setSwitches("1000");
    set(0, kGain, 15);
    for (float type : {0, 1, 2, 3, 4}) {
        for (float hertz : {20, 22, 25, 30}) {
            set(0, kType, type);
            set(0, kFrequency, hertz);
            // Without this, the state left by the previous type and frequency would leak into the
            // next case.
            effect.reset();
            EXPECT_LT(std::abs(render(effect, Stereo(1 << 17, 0.1f)).left.back()), 10.0f) << type << " at " << hertz;
        }
    }
}

TEST_F(Equalizer, HandsOverTheMonoOutputInWholeBlocks) {
    struct Listener : CFXEqualizer::AnalysisListener {
        void onAnalysisBlock() override { blocks.emplace_back(source.begin(), source.end()); }
        std::span<const float> source;
        std::vector<std::vector<float>> blocks;
    } listener;
    listener.source = effect.getAnalysisBuffer();
    render(effect, Stereo(700, 1.0f));  // nobody listens yet
    effect.setAnalysisListener(&listener);

    set(1, kGain, 9);
    Stereo input(1500, 0.5f);
    input.left[1023] = -1.0f;
    const Stereo output = render(effect, input);
    // Blocks hold 1024 frames. Had the 700 unheard frames counted, 2200 would have filled two
    // blocks, and frame 1023 of the block would not match that of the output.
    ASSERT_EQ(listener.blocks.size(), 1u);
    EXPECT_EQ(listener.blocks[0][1023], (output.left[1023] + output.right[1023]) / 2);

    setSwitches("0000");
    render(effect, Stereo(548, 0.25f));
    ASSERT_EQ(listener.blocks.size(), 2u);
    // The first 1500 frames left 476 over, and 548 more complete the second block. Its frame 475
    // is therefore output frame 1024 + 475 = 1499, and frame 476 is the first one rendered with
    // all bands off.
    EXPECT_EQ(listener.blocks[1][475], (output.left[1499] + output.right[1499]) / 2);
    EXPECT_EQ(listener.blocks[1][476], 0.25f);
}

}  // namespace
