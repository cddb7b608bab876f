/*
 * Checks a mid/side matrix with a delay for each channel by rendering impulses, a constant and a
 * ramp and comparing single frames. Settings handed to Suite::load are expected to hold in full
 * from the start, while those set on a loaded plug-in glide to their value. The first two tests
 * rely on the former, the last one measures the latter.
 */
#include "suite/Row.h"

#include <cmath>
#include <gtest/gtest.h>

const Suite::Row Suite::kRow{
    .name = "YOX Spanlink",
    .shownName = "YOX Stereo Matrix",
    .uniqueId = "Dslk",
    .parameters = {"Left DelayTime", "Right DelayTime", "Mono Level", "Stereo Level", "Matrix Mix"},
    .dry = {{"Matrix Mix", 0}},
    .working = {{"Left DelayTime", 3}, {"Right DelayTime", 25}, {"Mono Level", 60}, {"Stereo Level", 170}},
    .ringing = {{"Left DelayTime", 25}, {"Right DelayTime", 25}},
};

namespace {

using namespace Host;

TEST(Spanlink, WeighsMidAndSideOneSampleAfterTheDrySignal) {
    struct Case {
        float mono, stereo, mix;
        // Left is mid plus side and right is mid minus side, each weighted in percent: 50 and 200
        // make 0.15 and 0.4, so 0.55 and -0.25.
        float left, right;
    };
    // The input, 0.5 and 0.1, has a mid of 0.3 and a side of 0.2.
    for (const Case& c : {Case{100, 100, 1, 0.5f, 0.1f},
                          {100, 0, 1, 0.3f, 0.3f},
                          {0, 100, 1, 0.2f, -0.2f},
                          {50, 200, 1, 0.55f, -0.25f},
                          {200, 0, 0.25f, 0.15f, 0.15f}}) {
        const auto plugin = Suite::load({{"MonoLevel", c.mono}, {"StereoLevel", c.stereo}, {"MatrixMix", c.mix}});
        const Stereo input{impulse(0.5f, 20, 10), impulse(0.1f, 20, 10)};
        Stereo expected{impulse(c.left, 20, 11), impulse(c.right, 20, 11)};
        // The dry share stays at frame 10, one before the matrix output; at a mix of 1 it is zero.
        expected.left[10] = 0.5f * (1 - c.mix);
        expected.right[10] = 0.1f * (1 - c.mix);
        EXPECT_LT(maxDifference(plugin->renderAligned(input), expected), 1e-6f) << c.mono << ", " << c.stereo;
    }
}

TEST(Spanlink, DelaysEachChannelByItsOwnTime) {
    struct Case {
        double rate;
        size_t left, right;
    };
    // At the highest rate, 25 ms are more than the line holds.
    for (const Case& c : {Case{44100, 1 + 44, 1 + 1102}, {96000, 1 + 96, 1 + 2400}, {384000, 1 + 384, 5760}}) {
        // 25 ms at 44100 Hz are 1102.5 frames. Should the impulse be split evenly between two
        // frames, each gets 0.25, and the threshold of 0.2 still finds the first.
        const auto plugin = Suite::load({{"DelayLeft", 1}, {"DelayRight", 25}});
        plugin->prepare(c.rate);
        const Stereo output = plugin->renderAligned(impulse(0.5f, 7000, 10));
        EXPECT_EQ(firstAbove(output.left, 0.2f), 10 + c.left) << c.rate;
        EXPECT_EQ(firstAbove(output.right, 0.2f), 10 + c.right) << c.rate;
    }
}

TEST(Spanlink, DelaysAndLevelsGlide) {
    constexpr size_t kFrames = 200;
    // The share of the way covered after 200 frames when each one closes 0.5 % of the remaining
    // gap: about 0.633.
    const float covered = 1.0f - std::pow(0.995f, float{kFrames});

    const auto plugin = Suite::load();
    plugin->set("Mono Level", 0.0f);
    // Equal channels have no side, so the mono level alone sets the output, here about 0.18.
    EXPECT_NEAR(plugin->renderAligned(Samples(kFrames, 0.5f)).left.back(), 0.5f * (1 - covered), 1e-4f);

    // A rising line shows how long ago each sample came in.
    Samples ramp(kFrames);
    for (size_t i = 0; i < kFrames; ++i)
        ramp[i] = 0.001f * static_cast<float>(i);
    const auto delayed = Suite::load();
    delayed->set("Left DelayTime", 1.0f);
    // The delay has reached 1 + 27.9 frames by now, and the ramp climbs 0.001 a frame, so the last
    // value is about 0.170.
    EXPECT_NEAR(delayed->renderAligned(ramp).left.back(), ramp.back() - 0.001f * (1 + 44.1f * covered), 1e-5f);
}

}  // namespace
