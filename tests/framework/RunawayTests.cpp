/*
 * Checks the search for samples that are not finite or too large, and the step that silences them.
 * Each case puts one sample into a constant stereo block, in either channel and at three places,
 * then compares the answers, the copy and the silenced copy with what is expected.
 */
#include "framework/Runaway.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Compares bits, not values: a NaN is unequal even to itself, and 0.0f equals -0.0f. The sizes
// come from a's left channel, so b must hold at least as many frames.
bool sameBits(const Stereo& a, const Stereo& b) {
    const size_t bytes = sizeof(float) * a.left.size();
    return std::memcmp(a.left.data(), b.left.data(), bytes) == 0 &&
           std::memcmp(a.right.data(), b.right.data(), bytes) == 0;
}

// Blocks of 37 frames: the search takes sixteen samples at a time, then the rest one by one.
TEST(Runaway, BlocksFindAndSilenceExactlyTheSamplesThatCount) {
    constexpr int kFrames = 37;
    const struct {
        float sample, limit;
        bool counts;
    } cases[] = {
        {NAN, kRunawayMagnitude, true},       {-INFINITY, kRunawayMagnitude, true},
        {1e4f, kRunawayMagnitude, true},      {-1e30f, kRunawayMagnitude, true},
        {-9999.0f, kRunawayMagnitude, false}, {8192.0f, kRunawayMagnitude, false},
        {1e-40f, kRunawayMagnitude, false},   {NAN, kNotFinite, true},
        {-INFINITY, kNotFinite, true},        {3e38f, kNotFinite, false},
    };
    for (const auto& c : cases) {
        // Index 0 lies in the first sixteen samples, 21 in the second sixteen (16 to 31) and 36
        // among the five left over.
        for (const int at : {0, 21, kFrames - 1}) {
            for (const bool onTheLeft : {true, false}) {
                Stereo audio(kFrames, -0.5f), copy(kFrames), expected(kFrames, -0.5f);
                (onTheLeft ? audio.left : audio.right)[at] = c.sample;
                (onTheLeft ? expected.left : expected.right)[at] = c.counts ? 0.0f : c.sample;
                StereoBuffer source = audio.view(0, kFrames), destination = copy.view(0, kFrames);

                EXPECT_EQ(hasRunaway(source, kFrames, c.limit), c.counts) << c.sample << " at " << at;
                EXPECT_EQ(copyFindingRunaway(source, destination, kFrames, c.limit), c.counts) << c.sample;
                // The copy keeps the sample even when it counts; silencing is a separate step on
                // the destination.
                EXPECT_TRUE(sameBits(copy, audio)) << c.sample;
                silenceRunaways(destination, kFrames, c.limit);
                EXPECT_TRUE(sameBits(copy, expected)) << c.sample << " at " << at;
            }
        }
    }
}

}  // namespace
