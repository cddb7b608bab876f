/*
 * Checks that the limiter passes quiet signals unchanged, holds loud ones just under 1 and
 * recovers at the set speed. Each test renders fresh instances and compares whole buffers, peaks
 * or one chosen sample.
 */
#include "suite/Row.h"

#include <cmath>
#include <gtest/gtest.h>

const Suite::Row Suite::kRow{
    .name = "YOX Limiter",
    .uniqueId = "Dlmt",
    .parameters = {"Limiter Release"},
    .working = {{"Limiter Release", 1}, {"Input Gain", 2}},
    .ringing = {{"Limiter Release", 1000}, {"Input Gain", 2}},
};

namespace {

using namespace Host;

constexpr size_t kSecond = 44100;

TEST(Limiter, HoldsTheCeilingAndLeavesWhatIsBelowItAlone) {
    const Stereo quiet = stereoNoise(0.99f, kSecond);
    EXPECT_EQ(maxDifference(Suite::load()->renderAligned(quiet), quiet), 0.0f);

    for (const float release : {1.0f, 90.0f}) {
        // The last input has a single negative spike, so it reaches 0.99 only if the peak is taken
        // from magnitudes.
        for (const Samples& loud : {noise(4.0f, kSecond), sine(60, 8.0f, kSecond), impulse(-3.0f, kSecond, 1000)}) {
            const float highest = peak(Suite::load({{"LimiterRelease", release}})->render(loud).left);
            EXPECT_LE(highest, 1.0f);
            EXPECT_GT(highest, 0.99f);
        }
    }
}

TEST(Limiter, TheReleaseTimeHalvesTheEnvelope) {
    Samples input(kSecond, 4.0f);
    input.resize(2 * kSecond, 0.25f);
    const Samples output = Suite::load({{"Limiter Release", 200}})->renderAligned(input).left;
    // One release time, 200 ms or 8820 frames, after the drop from 4 to 0.25, half of the gap of
    // 3.75 is left. The envelope stands at 2.125 and the output at 0.25 / 2.125 = 0.118.
    EXPECT_NEAR(output[kSecond + kSecond / 5], 0.25f / (0.25f + 3.75f / 2), 1e-3f);
}

TEST(Limiter, HasNoOutputStageBehindIt) {
    const Stereo loud = stereoNoise(3.0f, kSecond);
    const Stereo without = Suite::load()->render(loud);
    // Must match to the last bit, so the output limiter's settings may have no effect at all on
    // this plug-in.
    EXPECT_TRUE(Suite::load({{"Output Limiter", 1}, {"Output Limiter Release", 900}})->render(loud) == without);
}

}  // namespace
