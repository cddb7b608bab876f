#include "framework/FXLimiter.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Limiter : testing::Test {
    static constexpr int kWindow = 89;

    Limiter() { limiter.setLookAhead(2); }

    Stereo run(Stereo audio) {
        limiter.process(audio.left.data(), audio.right.data(), audio.frames());
        return audio;
    }

    /// Milliseconds that the envelope takes, in silence, to fall by the given factor.
    double timeToFall(double factor) {
        const float start = limiter.getCurrentGain();
        int frames = 0;
        for (; limiter.getCurrentGain() < start * factor && frames < 100000; ++frames)
            run(Stereo(1));
        return frames / 44.1;
    }

    FXLimiter limiter;
};

TEST_F(Limiter, OnlyDelaysWhatIsBelowFullScale) {
    Stereo expected(1000, 0.5f);
    std::fill_n(expected.left.begin(), kWindow, 0.0f);
    expected.right = expected.left;
    EXPECT_EQ(run(Stereo(1000, 0.5f)), expected);
}

TEST_F(Limiter, StartsToTurnDownDuringTheLookAhead) {
    limiter.reset();
    Stereo input(200, 0.1f);
    input.right[0] = 2;
    const Stereo output = run(input);
    // From 1, the envelope halves its distance to 2 every millisecond.
    const double envelope = 2 - std::pow(0.5, kWindow / 44.1);
    EXPECT_NEAR(output.left[kWindow], 0.1 / envelope, 1e-3);
    EXPECT_EQ(output.right[kWindow], 1.0f);
}

TEST_F(Limiter, RestsInALongSilenceAndWakesForTheNextSound) {
    run(Stereo(44100, 4));
    for (int block = 0; block < 2600; ++block)
        run(Stereo(512));
    EXPECT_EQ(run(Stereo::impulse(512, 1e-30f)).left[kWindow], 1e-30f);
    EXPECT_LE(run(Stereo::impulse(512, 2)).left[kWindow], 1.0f);
    EXPECT_LT(limiter.getCurrentGain(), 1.0f);
}

TEST_F(Limiter, LeavesNegativePeaksToTheSoftClip) {
    EXPECT_EQ(run(Stereo::impulse(100, -2)).left[kWindow], -1.0f);
    EXPECT_EQ(limiter.getCurrentGain(), 1.0f);
}

TEST_F(Limiter, ReleasesInTheSetTime) {
    limiter.setParameter(FXLimiter::kReleaseTime, 100);
    run(Stereo(4410, 8));
    EXPECT_NEAR(limiter.getCurrentGain(), std::pow(8, -0.9999), 2e-6);
    EXPECT_NEAR(timeToFall(2), 103, 1.5) << "the peak is held for one or two windows";
}

TEST_F(Limiter, TheAutomaticReleaseFollowsTheReduction) {
    limiter.setParameter(FXLimiter::kReleaseTime, 1);
    run(Stereo(4410, 3.981f));
    EXPECT_NEAR(timeToFall(1.05), 3 + 82.35 * std::log2(1.05), 1.5) << "12 dB";
    run(Stereo(4410, 100));
    EXPECT_NEAR(timeToFall(2), 3 + 651.1, 2) << "beyond 24 dB";
}

TEST_F(Limiter, BypassedItNeitherLimitsNorScales) {
    limiter.setParameter(FXLimiter::kOutputGain, 0.5f);
    EXPECT_EQ(run(Stereo(100, 0.5f)).left.back(), 0.25f);
    run(Stereo(100, 4));
    limiter.setParameter(FXLimiter::kBypass, 1);
    EXPECT_EQ(run(Stereo(100, 4)), Stereo(100, 4));
    EXPECT_EQ(limiter.getCurrentGain(), 1.0f);
}

}  // namespace

TEST_F(Limiter, KeepsItsLookAheadThroughAnyChangesOfRate) {
    // Each rate's length is the look-ahead at 44100 Hz scaled to it and rounded down, as a new limiter has it.
    constexpr std::pair<float, int> kRates[] = {{44100, 89}, {48000, 96},   {44100, 89}, {96000, 193},
                                                {44100, 89}, {192000, 387}, {22050, 44}, {44100, 89}};
    for (const auto& [rate, frames] : kRates) {
        limiter.setSampleRate(rate);
        EXPECT_EQ(limiter.getLookAheadLength(), frames) << rate << " Hz";
    }
    limiter.setBlockSize(1000);
    limiter.reset();
    Stereo expected(1000, 0.5f);
    std::fill_n(expected.left.begin(), kWindow, 0.0f);
    expected.right = expected.left;
    EXPECT_EQ(run(Stereo(1000, 0.5f)), expected);
}
