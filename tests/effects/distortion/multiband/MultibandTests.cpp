/*
 * Checks the multiband distortion by rendering short signals and comparing chosen samples with
 * computed values. Multiband adds shortcuts for setting and reading parameters by id, and
 * settledOutput renders long enough for glides to die away, since gains and splits move gradually.
 * Because its constant input is heard through one band, its result also tells whether that band is
 * muted. The later tests cover how mutes, solos and splits correct each other, also when a state
 * is loaded or two threads write at once.
 */
#include "effects/distortion/CFXMBDistortion.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

namespace {

using enum CFXMBDistortion::Parameter;

struct Multiband : CFXMBDistortion {
    using CFXMBDistortion::tail;

    void set(uint32_t id, float value) { getParameter(id)->setValue(value); }
    float get(uint32_t id) const { return getParameter(id)->getValue(); }

    /// One letter a band: muted, soloed, both (!) or neither.
    std::string lamps() const {
        std::string text;
        // Mute counts 1 and solo 2, so a band that is only soloed gives index 2, the letter S. The
        // ids of the mutes, and those of the solos, must be consecutive from low to high.
        for (int band = 0; band < kBandCount; ++band)
            text += "-MS!"[static_cast<int>(get(kMuteLow + band) + 2 * get(kSoloLow + band))];
        return text;
    }

    /// A constant lies wholly in the low band.
    float settledOutput(float input) { return ::render(*this, Stereo(4000, input)).right.back(); }
};

TEST(Multiband, ShapesEachBandByItsLevelAndGain) {
    const struct {
        float level, drive, makeUp;
    } kLevels[] = {
        {0, 0, 1}, {0.25f, 0.1f, 0.745242f}, {0.5f, 0.25f, 0.558684f}, {0.75f, 0.5f, 0.4085f}, {1, 1, 0.28f}};

    // At level 0 the drive is 0 and the curve is the identity. For x = 3 it is clamped to 1,
    // raised by 6 dB to 1.995 and mixed at 0.75, which gives 3 + (1.995 - 3) * 0.75 = 2.246.
    for (const auto& [level, drive, makeUp] : kLevels) {
        for (const float x : {0.01f, -0.4f, 3.0f}) {
            const double a = 150 * drive + 10, size = std::abs(x);
            const double shaped = (1 - drive) * x + drive * makeUp * (a + size) * x / (x * x + 1 + (a - 1) * size);
            const double expected = x + (std::clamp(shaped, -1.0, 1.0) * std::pow(10, 0.3) - x) * 0.75;

            // The left channel is a constant, and the right one lies at the Nyquist frequency.
            Stereo input(4000, x);
            // Only even frames are negated, so the last one, 3999, holds +x and can be compared
            // with the same expected value as the left channel.
            for (int i = 0; i < input.frames(); i += 2)
                input.right[i] = -x;
            for (const auto& [levelId, gainId] : {std::pair{kLevelLow, kGainLow}, {kLevelHigh, kGainHigh}}) {
                Multiband effect;
                effect.set(levelId, level);
                effect.set(gainId, 6);
                effect.set(kMix, 0.75f);
                const Stereo output = render(effect, input);
                EXPECT_NEAR((levelId == kLevelLow ? output.left : output.right).back(), expected, 1e-4)
                    << level << ", " << x;
            }
        }
    }
}

TEST(Multiband, GainsGlideUnlessResetAndMutesSwitchAtOnce) {
    Multiband effect;
    effect.settledOutput(0.5f);
    effect.set(kGainLow, -20);
    // Frame 99 is the 100th step of the glide from gain 1 to 0.1 (-20 dB). Each step keeps 0.993
    // of the remaining distance, so about half of it is left.
    EXPECT_NEAR(render(effect, Stereo(600, 0.5f)).left[99], 0.5 * (0.1 + 0.9 * std::pow(0.993, 100)), 1e-5);

    effect.set(kGainLow, 0);
    // Without the reset the gain would have to glide back from near 0.1, and would be far from 1
    // after 100 frames.
    effect.reset();
    EXPECT_NEAR(render(effect, Stereo(100, 0.5f)).left[99], 0.5f, 1e-5);

    effect.set(kMuteLow, 1);
    EXPECT_NEAR(render(effect, Stereo(1, 0.5f)).left[0], 0.0f, 1e-5);
}

TEST(Multiband, AMovedSplitGlidesToItsPlaceWithoutLosingTheSignal) {
    Multiband effect;
    effect.set(kSoloLow, 1);
    effect.settledOutput(0.5f);
    // A small move from the default of 2000 Hz. A jump of the filters would show as a step in the
    // constant, so each sample is checked and not just the last.
    effect.set(kLowerSplit, 1990);
    for (const float sample : render(effect, Stereo(100, 0.5f)).left)
        ASSERT_NEAR(sample, 0.5f, 1e-3f);

    effect.set(kLowerSplit, 441);
    Stereo tone(4000);
    for (int i = 0; i < tone.frames(); ++i)
        tone.left[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / 100));
    // The tone has a period of 100 frames, which is 441 Hz at 44100 Hz and so lies right on the
    // split. There the low band, still soloed, passes half the amplitude. The last 100 frames hold
    // one whole period and thus its peak.
    const std::vector<float> output = render(effect, tone).left;
    EXPECT_NEAR(*std::max_element(output.end() - 100, output.end()), 0.5f, 0.003f);
}

TEST(Multiband, SplitsABlockAtOnceExactlyAsFrameByFrame) {
    using Split = CMultibandSplitter::Split;
    for (const int slope : {12, 36}) {
        // Both splitters get the same settings in the same order and start from the same state, so
        // any difference comes from the way the frames are passed in. The comparison is exact,
        // without a tolerance.
        std::array<CMultibandSplitter, 2> splitters;
        for (CMultibandSplitter& splitter : splitters) {
            splitter.setSlope(slope, Split::Main);
            splitter.setSlope(slope, Split::LowBranch);
            splitter.setSplitFrequency(300, Split::LowBranch);
            splitter.setSplitFrequency(6000, Split::Main);
        }
        std::vector<StereoFrame> in(100);
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = StereoFrame{std::sin(0.3f * i), std::cos(1.7f * i) * 0.5f};
        std::vector<CMultibandSplitter::Bands> atOnce(in.size());
        splitters[0].processFrames(in, atOnce);

        for (size_t i = 0; i < in.size(); ++i) {
            const CMultibandSplitter::Bands oneByOne = splitters[1].processSample(in[i]);
            for (int band = 0; band < CMultibandSplitter::kBandCount; ++band)
                for (const int channel : {0, 1})
                    ASSERT_EQ(atOnce[i][band][channel], oneByOne[band][channel]) << slope << ' ' << i << ' ' << band;
        }
    }
}

TEST(Multiband, TheTailEndsAfterASecondAndStaysEnded) {
    Multiband effect;
    render(effect, Stereo::impulse(44100, 1));
    EXPECT_TRUE(effect.isTailActive());
    render(effect, Stereo(2000));
    EXPECT_FALSE(effect.isTailActive());

    // Brings the count of silence close to the largest int. The 10000 frames that follow must not
    // make it wrap to a negative number, which would revive the tail.
    effect.tail.addSilence(std::numeric_limits<int>::max() - 50000);
    render(effect, Stereo(10000));
    EXPECT_FALSE(effect.isTailActive());
}

// Soloing a band mutes those without a solo, and unmuting a band while another is soloed solos it
// too. Muting the last soloed band leaves all three muted, and with no solo left, unmuting the
// high band then only unmutes it. Each step starts from the lamps of the step before, so the order
// matters.
TEST(Multiband, SolosAndMutesMoveEachOther) {
    const struct {
        uint32_t id;
        float value;
        const char* lamps;
    } kSteps[] = {
        {kSoloLow, 1, "SMM"}, {kSoloHigh, 1, "SMS"}, {kSoloLow, 0, "MMS"},
        {kMuteLow, 0, "SMS"}, {kSoloMid, 1, "---"},  // all three solos are none
        {kMuteMid, 1, "-M-"}, {kSoloLow, 0, "-M-"},  // sent again by a resting automation lane
        {kSoloMid, 1, "MSM"}, {kSoloLow, 0, "MSM"},  {kSoloMid, 0, "---"},
        {kSoloLow, 1, "SMM"}, {kMuteLow, 1, "MMM"},  {kMuteHigh, 0, "MM-"},
    };
    Multiband effect;
    for (const auto& [id, value, lamps] : kSteps) {
        effect.set(id, value);
        ASSERT_EQ(effect.lamps(), lamps);
        // The constant is heard through the low band alone, so the first lamp decides whether it
        // comes out.
        EXPECT_NEAR(effect.settledOutput(0.5f), lamps[0] == 'M' ? 0.0f : 0.5f, 1e-5f);
    }
}

TEST(Multiband, TheSplitsKeepTheirDistance) {
    Multiband effect;
    effect.set(kUpperSplit, 6000);
    effect.set(kLowerSplit, 5000);
    // The upper split stays at least 1.4 times the lower. The split being moved gives way: 5000
    // becomes 6000 / 1.4 = 4285.7, and below, 40 is raised to 4285.7 * 1.4 = 6000.
    EXPECT_NEAR(effect.get(kLowerSplit), 6000 / 1.4, 0.01);
    effect.set(kUpperSplit, 40);
    EXPECT_NEAR(effect.get(kUpperSplit), 6000, 0.01);

    // At either end of the scale, one range collapses to a point.
    effect.set(kUpperSplit, 18000);
    effect.set(kLowerSplit, 18000);
    EXPECT_NEAR(effect.get(kLowerSplit), 18000 / 1.4, 0.01);
    // The lower split stops at its minimum of 40, so the upper one can go no further down than 40
    // * 1.4 = 56.
    effect.set(kLowerSplit, 0);
    effect.set(kUpperSplit, 0);
    EXPECT_NEAR(effect.get(kUpperSplit), 56, 0.01);
    EXPECT_NEAR(effect.settledOutput(0.5f), 0.5f, 1e-4f);

    // The splits now stand at 40 and 56. Set singly, a lower split of 2000 would be held down by
    // the upper one, so loading has to take both values together.
    effect.loadDefaultPreset();
    EXPECT_EQ(effect.get(kLowerSplit), 2000);
    EXPECT_EQ(effect.get(kUpperSplit), 10000);
}

TEST(Multiband, AStateComesBackAsStoredWhateverWasSet) {
    Multiband author;
    // With notifications suspended, the settings do not correct each other. The stored state thus
    // has splits closer than the ratio of 1.4 and a soloed mid band beside an unmuted high one.
    author.getPropertyManager()->suspendNotifications();
    author.set(kLowerSplit, 7000);
    author.set(kUpperSplit, 8000);
    author.set(kMuteLow, 1);
    author.set(kSoloMid, 1);

    Multiband effect;
    // Left over from before, an upper split of 3000 would hold the lower at 2143, and the solo
    // would change the lamps. Neither may influence the loaded state.
    effect.set(kUpperSplit, 3000);
    effect.set(kSoloLow, 1);
    effect.loadState(author.saveState());
    EXPECT_EQ(effect.get(kLowerSplit), 7000);
    // The stored 8000 is too close to 7000, so it is raised to 7000 * 1.4 = 9800. The lower split
    // is kept as stored.
    EXPECT_NEAR(effect.get(kUpperSplit), 9800, 0.01);
    EXPECT_EQ(effect.lamps(), "MS-");
    EXPECT_NEAR(effect.settledOutput(0.5f), 0.0f, 1e-5f);
}

TEST(MultibandThreads, WhatIsHeardAgreesWithTheSwitchesAfterARace) {
    Multiband effect;
    const Core::Bytes state = effect.saveState();
    // This thread writes solos and the upper split while the other writes mutes and the lower
    // split and renders, so each side triggers corrections of what the other has set. States are
    // loaded only during the first 200 rounds.
    std::thread gui([&] {
        for (int i = 0; i < 2000; ++i) {
            if (i < 200 && i % 10 == 0)
                effect.loadState(state);
            effect.set(kSoloLow + i % 3, static_cast<float>(i % 2));
            effect.set(kUpperSplit, 10.0f * static_cast<float>(i));
        }
    });
    for (int i = 0; i < 2000; ++i) {
        effect.set(kMuteLow + i % 3, static_cast<float>(i % 2));
        effect.set(kLowerSplit, 7.0f * static_cast<float>(i));
        render(effect, Stereo(2, 0.5f));
    }
    gui.join();
    // Which thread wrote last is not known, so the sound is compared with the final mute switch
    // and not with a fixed value.
    EXPECT_NEAR(effect.settledOutput(0.5f), effect.get(kMuteLow) != 0 ? 0.0f : 0.5f, 1e-3f);
}

}  // namespace
