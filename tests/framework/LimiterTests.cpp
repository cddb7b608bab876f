/*
 * Checks the look-ahead limiter by its sound and by the gain it reports. The fixture sets a
 * look-ahead of 2 ms, which delays the sound by 89 frames, so a sample put in at frame 0 is looked
 * for at index kWindow. Gain and envelope are inverse to each other: a falling envelope is seen as
 * a rising gain. The block test does without the fixture and compares whole outputs bit by bit.
 */
#include "framework/FXLimiter.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

struct Limiter : testing::Test {
    static constexpr int kWindow = 89;

    Limiter() { limiter.setLookAhead(2); }

    // Takes its argument by value, so a caller's signal stays untouched for comparison. The
    // limiter keeps its state from one run to the next.
    Stereo run(Stereo audio) {
        limiter.process(audio.left.data(), audio.right.data(), audio.frames());
        return audio;
    }

    /// Milliseconds that the envelope takes, in silence, to fall by the given factor.
    double timeToFall(double factor) {
        // The gain rises by the same factor by which the envelope falls. Going frame by frame
        // resolves the time to 1/44.1 ms, and the limit of 100000 frames ends the loop if the gain
        // never gets there.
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
    // Only the right channel has the peak, yet the left one is turned down too, as both share one
    // gain.
    input.right[0] = 2;
    const Stereo output = run(input);
    // From 1, the envelope halves its distance to 2 every millisecond.
    const double envelope = 2 - std::pow(0.5, kWindow / 44.1);
    // The envelope has reached 2 - 0.5^2.018 = 1.753 when the peak comes out, so the left channel
    // is at 0.057. The peak itself would still be 1.14 and is clipped to exactly 1.
    EXPECT_NEAR(output.left[kWindow], 0.1 / envelope, 1e-3);
    EXPECT_EQ(output.right[kWindow], 1.0f);
}

TEST_F(Limiter, RestsInALongSilenceAndWakesForTheNextSound) {
    run(Stereo(44100, 4));
    // About 30 seconds of silence, enough for the envelope to die away and the limiter to rest.
    for (int block = 0; block < 2600; ++block)
        run(Stereo(512));
    // The tiny impulse must come through exactly, and the louder one after it must be limited at
    // once, so resting may lose neither the delay nor the detection.
    EXPECT_EQ(run(Stereo::impulse(512, 1e-30f)).left[kWindow], 1e-30f);
    EXPECT_LE(run(Stereo::impulse(512, 2)).left[kWindow], 1.0f);
    EXPECT_LT(limiter.getCurrentGain(), 1.0f);
}

TEST_F(Limiter, LeavesNegativePeaksToTheSoftClip) {
    EXPECT_EQ(run(Stereo::impulse(100, -2)).left[kWindow], -1.0f);
    // The gain has not moved, so it was the clip alone that brought -2 to -1.
    EXPECT_EQ(limiter.getCurrentGain(), 1.0f);
}

TEST_F(Limiter, ReleasesInTheSetTime) {
    limiter.setParameter(FXLimiter::kReleaseTime, 100);
    run(Stereo(4410, 8));
    // The gain is the envelope to the power of -0.9999, so a peak of 8 gives 0.125026 and not
    // quite 1/8.
    EXPECT_NEAR(limiter.getCurrentGain(), std::pow(8, -0.9999), 2e-6);
    // The release time is the time in which the envelope halves. A window lasts 2 ms, so the hold
    // adds 2 to 4 ms to the 100, hence 103 with a tolerance of 1.5.
    EXPECT_NEAR(timeToFall(2), 103, 1.5) << "the peak is held for one or two windows";
}

TEST_F(Limiter, TheAutomaticReleaseFollowsTheReduction) {
    // A release time of 1 selects the automatic release.
    limiter.setParameter(FXLimiter::kReleaseTime, 1);
    run(Stereo(4410, 3.981f));
    // Only a fall by 5 percent is timed, because the speed changes with the reduction. At 12 dB a
    // halving would take 82.35 ms, so log2(1.05) = 0.0704 of it takes 5.8 ms, plus 3 for the hold.
    EXPECT_NEAR(timeToFall(1.05), 3 + 82.35 * std::log2(1.05), 1.5) << "12 dB";
    run(Stereo(4410, 100));
    // From 100 to 50 the reduction stays between 40 and 34 dB, where the speed is constant, so a
    // whole halving can be timed.
    EXPECT_NEAR(timeToFall(2), 3 + 651.1, 2) << "beyond 24 dB";
}

TEST_F(Limiter, BypassedItNeitherLimitsNorScales) {
    limiter.setParameter(FXLimiter::kOutputGain, 0.5f);
    EXPECT_EQ(run(Stereo(100, 0.5f)).left.back(), 0.25f);
    // Fills the 89 frames of delay with the same value, so that the bypassed block can be compared
    // from its first frame.
    run(Stereo(100, 4));
    limiter.setParameter(FXLimiter::kBypass, 1);
    EXPECT_EQ(run(Stereo(100, 4)), Stereo(100, 4));
    EXPECT_EQ(limiter.getCurrentGain(), 1.0f);
}

/// Loud noise that clips, quiet noise, a tone below full scale and bursts, without digital silence (in which a window
/// that has emptied rests for as long as each block lasts).
Stereo mixedSignal(int frames) {
    // A fixed seed gives the same signal in every run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    Stereo audio(frames);
    for (int i = 0; i < frames; ++i) {
        // Each part lasts 3000 frames and the five repeat after 15000, so 30000 frames contain
        // every change of part, the one from the last to the first included.
        const int part = i / 3000 % 5;
        for (float* sample : {&audio.left[i], &audio.right[i]})
            *sample = part == 0 ? 4.0f * uniform(random)
                    : part == 1 ? 0.01f * uniform(random)
                    : part == 2 ? 0.9f * std::sin(0.02f * i) + 1e-3f * uniform(random)
                    : part == 3 ? 1.5f * uniform(random)
                                : (random() % 200 == 0 ? 3.0f : 0.3f) * uniform(random);
    }
    return audio;
}

// Comparing floats with == would let 0 and -0 pass as equal and would fail on equal NaNs; the bits
// tell exactly.
std::vector<uint32_t> bitsOf(const Stereo& audio) {
    std::vector<uint32_t> bits;
    for (const auto* channel : {&audio.left, &audio.right})
        for (const float sample : *channel)
            bits.push_back(std::bit_cast<uint32_t>(sample));
    return bits;
}

TEST(LimiterBlocks, FourFramesAtOnceSoundAsOneAtATime) {
    // Blocks of three frames are taken one frame at a time; longer ones four at a time where they can be.
    const Stereo input = mixedSignal(30000);
    for (const float release : {0.9f, 1.0f, 5.0f, 45.0f, 300.0f, 1000.0f}) {
        for (const float outputGain : {1.0f, 0.7f}) {
            std::vector<uint32_t> reference;
            // The block of 3 has to come first, as it yields the reference for the others.
            for (const int block : {3, 64, 512, 4096}) {
                FXLimiter limiter;
                limiter.setLookAhead(2);
                // Blocks of 4096 are thus longer than the size prepared for, which process() must
                // handle as well.
                limiter.setBlockSize(std::min(block, 512));
                limiter.setParameter(FXLimiter::kReleaseTime, release);
                limiter.setParameter(FXLimiter::kOutputGain, outputGain);
                limiter.reset();
                Stereo audio = input;
                for (int start = 0; start < audio.frames(); start += block) {
                    const int n = std::min(block, audio.frames() - start);
                    limiter.process(&audio.left[start], &audio.right[start], n);
                }
                if (block == 3)
                    reference = bitsOf(audio);
                else
                    ASSERT_EQ(bitsOf(audio), reference) << "release " << release << ", output gain " << outputGain
                                                        << ", blocks of " << block;
            }
        }
    }
}

}  // namespace

TEST_F(Limiter, KeepsItsLookAheadThroughAnyChangesOfRate) {
    // Each rate's length is the look-ahead at 44100 Hz scaled to it and rounded down, as a new limiter has it.
    constexpr std::pair<float, int> kRates[] = {{44100, 89}, {48000, 96},   {44100, 89}, {96000, 193},
                                                {44100, 89}, {192000, 387}, {22050, 44}, {44100, 89}};
    // Each length has to come from the one at 44100 Hz and not from the previous rate: 96 frames
    // at 48000 Hz scaled back would be 88.2, which rounds down to 88 instead of 89.
    for (const auto& [rate, frames] : kRates) {
        limiter.setSampleRate(rate);
        EXPECT_EQ(limiter.getLookAheadLength(), frames) << rate << " Hz";
    }
    limiter.setBlockSize(1000);
    limiter.reset();
    // The list ends at 44100 Hz, so the sound itself must again be late by kWindow frames, not
    // just the reported length.
    Stereo expected(1000, 0.5f);
    std::fill_n(expected.left.begin(), kWindow, 0.0f);
    expected.right = expected.left;
    EXPECT_EQ(run(Stereo(1000, 0.5f)), expected);
}
