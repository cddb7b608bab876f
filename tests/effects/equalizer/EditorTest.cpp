/*
 * Tests the equalizer's editor through handles, rings, wheel, menu and drawn curves, and the
 * analyser behind them. EqualizerEditor is both fixture and rig, and most tests work on the second
 * band, whose handle rests at a known place. Expected positions come from xOf, and pictures are
 * compared by brightness after a tick has redrawn them. The last test runs audio, state loading
 * and the window on three threads at once.
 */
#include "effects/equalizer/CFXEqualizer.h"
#include "support/plugin_rig/PluginRig.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

namespace {

using namespace Eq;
using namespace Moxel;
using Edits = std::vector<std::string>;

constexpr Layout::Rect kDisplay{141, 91, 560, 230};

// Logarithmic from 16 Hz at the left edge to 22050 Hz, 419 pixels further right. 1000 Hz gives
// 380.7, where the handle below is gripped.
double xOf(double hertz) {
    return 141 + 419 * std::log(hertz / 16) / std::log(22050 / 16.0);
}

// Of the second band, at 1000 Hz and 0 dB.
constexpr CPoint kHandle{380, 160};
// Ten pixels beside the middle of the handle, the pointer grips the ring, which sets Q, and not
// the handle.
constexpr CPoint kRing{390, 160};

struct EqualizerEditor : testing::Test, PluginRig {
    // Bands count from 0, so index 1 is the one the host knows as EQ2.
    ParameterProperty& second(BandParameter which) const { return parameter(parameterOf(1, which)); }

    // The phase follows the plugin's current sample rate, so the tone keeps its pitch when the
    // rate changes. A frequency of 0 gives silence.
    void playTone(double hertz, float amplitude = 0.5f) {
        Stereo audio(4096);
        for (int i = 0; i < audio.frames(); ++i)
            audio.left[i] = audio.right[i] =
                amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / plugin().getSampleRate()));
        render(plugin(), audio);
    }

    std::vector<long> columnsAboveTheCurve() const {
        std::vector<long> columns;
        // The strips are one pixel wide and end at y = 145, above the line of 0 dB at 160, so the
        // resting curve does not add to them.
        for (int x = kDisplay.left; x < kDisplay.right; ++x)
            columns.push_back(brightness({x, kDisplay.top, x + 1, 145}));
        return columns;
    }
};

TEST_F(EqualizerEditor, EveryControlMovesItsParameter) {
    EXPECT_EQ(findDeadControls(getPanel().items), "");
}

TEST_F(EqualizerEditor, AHandleSetsFrequencyAndGainInOneGesture) {
    press(kHandle);  // without a hover before it, as from a touch screen
    move(kHandle + CPoint{40, -35}, kLeftButton);
    EXPECT_NEAR(xOf(second(kFrequency).getValue()), xOf(1000) + 40, 0.01);
    EXPECT_NEAR(second(kGain).getValue(), 10, 0.3);
    // One pixel off the line of 0 dB snaps to exactly 0.
    move(kHandle + CPoint{0, 1}, kLeftButton);
    EXPECT_EQ(second(kGain).getValue(), 0.0f);
    // Beyond the corner of the display, both values stop at their limits of 20 Hz and 15 dB.
    move({0, 0}, kLeftButton);
    EXPECT_EQ(second(kFrequency).getValue(), 20.0f);
    EXPECT_EQ(second(kGain).getValue(), 15.0f);
    release({0, 0});

    Edits edits = takeEdits();
    // The number of performs depends on the moves, so they are removed and only required to be
    // more than two. What remains must be one begin and one end for each parameter, around the
    // whole gesture.
    EXPECT_GT(std::erase_if(edits, [](const std::string& edit) { return edit.starts_with("perform EQ2 "); }), 2u);
    EXPECT_EQ(edits, (Edits{"begin EQ2 Freq", "begin EQ2 Gain", "end EQ2 Freq", "end EQ2 Gain"}));
    EXPECT_EQ(readout(), "");
}

TEST_F(EqualizerEditor, ARingSetsQByDragAndWheel) {
    const Edits gesture{"begin EQ2 Q", "perform EQ2 Q", "end EQ2 Q"};
    drag(kRing, kRing + CPoint{0, -100});
    // 100 pixels upwards add 0.5 to the default of 0.2.
    EXPECT_NEAR(second(kQ).getValue(), 0.7, 1e-6);
    EXPECT_EQ(takeEdits(), gesture);

    // Two steps down take 0.1 from Q, and the finer Shift step below adds 0.005. Together they
    // lead from 0.7 to the 0.605 expected at the end.
    EXPECT_TRUE(wheel(kRing, -2));
    EXPECT_EQ(takeEdits(), gesture);
    EXPECT_TRUE(wheel(kHandle, 1, kShiftKey));
    // Five pixels outside the ring nothing is hit, so the wheel is reported as not handled.
    EXPECT_FALSE(wheel(kRing + CPoint{5, 0}, 1));

    click(kRing, kMiddleButton);  // must not leave the ring held
    // This drag begins on an empty place and would change Q only if the ring were still held.
    drag({200, 110}, {200, 100});
    EXPECT_NEAR(second(kQ).getValue(), 0.605, 1e-6);
}

TEST_F(EqualizerEditor, AModifierClickResetsTheGainAndTellsTheHost) {
    for (CButtonState buttons : {kMiddleButton, kLeftButton | kControlKey, kRightButton | kControlKey}) {
        second(kGain).setValue(-10);
        // At -10 dB the handle lies 35 pixels below its resting place.
        press(kHandle + CPoint{0, 35}, buttons);
        // The button is still down, but after a reset the move must not drag the band, so the
        // frequency stays at 1000 Hz and only the gain is performed.
        move(kHandle + CPoint{3, 38}, buttons);
        release(kHandle);
        EXPECT_EQ(second(kGain).getValue(), 0.0f);
        EXPECT_EQ(second(kFrequency).getValue(), 1000.0f);
        EXPECT_EQ(takeEdits(),
                  (Edits{"begin EQ2 Freq", "begin EQ2 Gain", "perform EQ2 Gain", "end EQ2 Freq", "end EQ2 Gain"}));
    }
}

TEST_F(EqualizerEditor, HoveringShowsTheValues) {
    tick();
    const long atRest = brightness(kDisplay);
    move(kHandle);
    EXPECT_TRUE(readout().starts_with("EQ2 Freq: 1000") && readout().find(" / EQ2 Gain: ") != std::string::npos)
        << readout();
    move(kRing);
    EXPECT_EQ(readout(), "EQ2 Q: 20.00%");
    tick();
    EXPECT_GT(brightness(kDisplay), atRest);
    // Above the top of the display, so the highlight has to disappear.
    move({300, 70});
    tick();
    EXPECT_EQ(brightness(kDisplay), atRest);
}

// The curves are laid out once and kept while no band changes: each change, whoever makes it, must show.
TEST_F(EqualizerEditor, TheCurveFollowsEveryChangeOfABand) {
    constexpr Layout::Rect kBesideTheHandle{345, 92, 360, 159};  // above the line at 0 dB, clear of the handle
    tick();
    const long flat = brightness(kBesideTheHandle);
    const auto shown = [&] {
        tick();
        return brightness(kBesideTheHandle);
    };

    drag(kHandle, kHandle + CPoint{0, -30});
    const long lifted = shown();
    EXPECT_GT(lifted, flat);
    // The way back ends on the line of 0 dB, where the gain becomes exactly 0 again, so the
    // picture can be compared for equality.
    drag(kHandle + CPoint{0, -30}, kHandle);
    EXPECT_EQ(second(kGain).getValue(), 0.0f);
    EXPECT_EQ(shown(), flat);

    second(kGain).setValue(15);  // as the host sets it
    const long raised = shown();
    EXPECT_GT(raised, lifted);
    second(kQ).setValue(1);  // wider
    const long widened = shown();
    EXPECT_GT(widened, raised);
    second(kEnable).setValue(0);  // only the faint curve of all bands is left
    const long faint = shown();
    EXPECT_GT(faint, flat);
    EXPECT_LT(faint, widened);

    // Undoes the three changes, after which not a trace of the curve may remain.
    for (BandParameter which : {kGain, kQ, kEnable})
        second(which).resetToDefault();
    EXPECT_EQ(shown(), flat);
}

TEST_F(EqualizerEditor, TheMenuFlipsAndResets) {
    for (BandParameter which : {kGain, kQ, kType})
        second(which).setNormalizedValue(1);
    // The band is switched off to show that the menu still acts on it and that a reset does not
    // switch it on again.
    second(kEnable).setValue(0);

    choose({560, 230}, {"Flip EQ"}, kRightButton);
    click(kHandle, kRightButton);  // dismissed
    // Flipping changes the sign of the gain, set to its maximum of 15 above. The dismissed menu
    // leaves it alone.
    EXPECT_EQ(second(kGain).getValue(), -15.0f);

    choose(kHandle, {"Reset EQ"}, kRightButton);
    for (BandParameter which : {kGain, kQ, kType})
        EXPECT_EQ(second(which).getValue(), second(which).getDefault());
    EXPECT_FALSE(second(kEnable).getBoolValue());
}

TEST_F(EqualizerEditor, AToneShowsAtItsOwnFrequencyAtEveryRate) {
    for (float rate : {44100.0f, 96000.0f}) {
        plugin().setSampleRate(rate);
        // Silence for 30 redraws lets the spectrum of the previous rate fall, so that it does not
        // count as part of the new tone.
        for (int i = 0; i < 30; ++i, tick())
            playTone(0);
        const std::vector<long> silent = columnsAboveTheCurve();
        playTone(2500);
        tick();
        const std::vector<long> sounding = columnsAboveTheCurve();

        double light = 0, moment = 0;
        for (size_t x = 0; x < silent.size(); ++x) {
            light += static_cast<double>(sounding[x] - silent[x]);
            moment += static_cast<double>(sounding[x] - silent[x]) * static_cast<double>(x);
        }
        // The centre of the added light is the mean of the columns, weighted by how much brighter
        // each became. For 2500 Hz it must lie within a pixel of x = 433.8, whatever the rate.
        EXPECT_NEAR(kDisplay.left + moment / light, xOf(2500), 1.0) << rate;
    }
}

TEST_F(EqualizerEditor, TheAnalyserIsFedOnlyWhileItIsShown) {
    // Each call plays a constant one higher than the last. A buffer that was not fed still holds
    // an older level, at least 1 away, so a tolerance of 0.5 tells the two apart.
    auto isFed = [&, level = 0.0f]() mutable {
        auto& effect = dynamic_cast<CFXEqualizer&>(plugin().getEffect());
        render(effect, Stereo(1024, ++level));
        return std::abs(effect.getAnalysisBuffer()[0] - level) < 0.5f;
    };
    EXPECT_TRUE(isFed());
    toggleSysPage();
    EXPECT_FALSE(isFed());
    editor().close();
    EXPECT_FALSE(isFed());
    // The window was closed while the system page was showing, yet it opens with the display, and
    // the feed starts again.
    reopen();
    EXPECT_TRUE(isFed());
}

TEST(EqualizerThreads, AudioRunsWhileStatesLoadAndTheWindowOpensAndCloses) {
    PluginRig rig;
    CInsertFX& effect = rig.plugin().getEffect();
    // Declared before the threads, so it outlives them: they are destroyed first, and a jthread
    // joins in its destructor.
    std::atomic<bool> done{false};
    const std::jthread audio([&] {
        // Bypass is on in one round out of four, and the gain changes each round, so the audio
        // keeps switching paths and settings while states are loaded.
        for (int round = 0; !done; ++round) {
            rig.parameter(CGrendlowe_NerraPlugin::kBypass).setValue(round % 4 == 0);
            rig.parameter(parameterOf(0, kGain)).setValue(static_cast<float>(round % 15));
            rig.play(0.5f, 0.25f, 5);
        }
    });
    const std::jthread host([&] {
        while (!done)
            effect.loadState(effect.saveState());
    });
    // Nothing is compared here. The test passes if dragging, redrawing and reopening come to an
    // end beside the two threads.
    for (int round = 0; round < 10; ++round) {
        rig.drag(kHandle, kHandle + CPoint{0, 1});
        rig.tick(5);
        rig.reopen();
    }
    // Must be set before the scope ends, or joining the threads would wait forever.
    done = true;
}

}  // namespace
