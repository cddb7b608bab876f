/*
 * Describes the bitcrusher to the suite through kRow and tests its two effects, coarser levels and
 * held samples. One test compares single samples at chosen settings, the other counts the changes
 * in a second of noise.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

const Suite::Row Suite::kRow{
    .name = "YOX Bitcrusher",
    .uniqueId = "Dbit",
    .parameters = {"CrusherBits", "CrusherRate", "CrusherMix"},
    .dry = {{"CrusherMix", 0}},
    .working = {{"CrusherBits", 0.3f}, {"CrusherRate", 35000}, {"CrusherMix", 0.8f}},
};

TEST(Bitcrusher, QuantisesTowardsZeroAndMixesWithTheInput) {
    const Host::Samples input{0.49f, 0.5f, 0.99f, 1.0f, -0.49f, -0.7f};
    const auto crushed = [&](float bits, float mix) {
        return Suite::load({{"CrusherBits", bits}, {"CrusherRate", 44100}, {"CrusherMix", mix}})
            ->renderAligned(input)
            .right;
    };
    EXPECT_EQ(crushed(0, 1), (Host::Samples{0, 0.5f, 0.5f, 1, 0, -0.5f}));
    EXPECT_EQ(crushed(0, 0), input);
    EXPECT_EQ(crushed(1, 0.6f), input);
    // The last input, -0.7, is crushed to -0.5, and 0.25 * -0.5 + 0.75 * -0.7 = -0.65.
    EXPECT_NEAR(crushed(0, 0.25f)[5], -0.65f, 1e-6f);
    // Half the range gives about 33.87 levels; -0.7 * 33.87 = -23.7 is cut to -23.
    EXPECT_NEAR(crushed(0.5f, 1)[5], -23 / (16000 / 502.0 + 2), 1e-4);
}

TEST(Bitcrusher, HoldsForTheSameTimeAtEverySampleRate) {
    const struct {
        double sampleRate;
        float rate;
        double holdsPerSecond;
    } kCases[] = {{44100, 24000, 3660}, {96000, 24000, 3660}, {44100, 100, 447.6}, {88200, 44100, 44100}};

    for (const auto& [sampleRate, rate, holdsPerSecond] : kCases) {
        const auto plugin = Suite::load({{"CrusherRate", rate}});
        // At the lowest rate a hold lasts about 98 frames, so it has to carry on across blocks of
        // 37.
        plugin->prepare(sampleRate, 37);
        const Host::Samples output = plugin->renderAligned(Host::noise(0.5f, static_cast<size_t>(sampleRate))).left;
        int holds = 0;
        for (size_t i = 1; i < output.size(); ++i)
            holds += std::abs(output[i] - output[i - 1]) > 1e-6f;
        EXPECT_NEAR(holds, holdsPerSecond, holdsPerSecond * 0.003) << rate << " at " << sampleRate;
        EXPECT_EQ(output[0], 0.0f);
    }
}
