/*
 * Describes the chorus to the suite through kRow and compares its output with a sum of delayed
 * sines computed here frame by frame. As the input is a pure tone, a voice at a fractional delay
 * has an exact expected value.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX Chorus",
    .uniqueId = "Dchr",
    .parameters = {"Chorus Time", "Chorus Stages", "Chorus Offset", "Chorus LFOSpeed", "Chorus LFO Depth",
                   "Chorus Mix"},
    .dry = {{"Chorus Mix", 0}},
    .working = {{"Chorus Time", 8}, {"Chorus Stages", 4}, {"Chorus Mix", 0.5f}},
};

TEST(Chorus, SumsVoicesThatSweepInStepAtGrowingOffsets) {
    constexpr double kTwoPi = 2 * std::numbers::pi;
    constexpr int kSettled = 40000;  // frames
    const auto tone = [](double frame) { return 0.25 * std::sin(kTwoPi * 100 * frame / 48000); };
    for (const int stages : {1, 2, 4}) {
        const auto plugin =
            Suite::load({{"ChorusTime", 5}, {"ChorusOffset", 2}, {"ChorusVSpeed", 3}, {"ChorusMix", 0.75f}});
        // For two stages this is 0.3333332, just below the step, so a plug-in that cut instead of
        // rounding would play one stage.
        plugin->setNormalized("Chorus Stages", (stages - 1) / 3.0 - 1e-7);  // as it comes back from a host
        plugin->prepare(48000);
        const Host::Stereo output = plugin->renderAligned(Host::sine(100, 0.25f, 60000, 48000));

        for (int i = kSettled; i < 60000; ++i) {
            // In frames: 5 ms are 240, and the sweep runs from 242 to 314.
            const double delay = 2 + 240 * (1 + 0.3 * (1 + std::sin(kTwoPi * 3 * (i + 1) / 48000)) / 2);
            double expected[] = {0.25 * tone(i), 0.25 * tone(i)};
            for (int voice = 0; voice < 2 * stages; ++voice)
                expected[voice % 2] += 0.75 * tone(i - delay - 96 * voice);
            // Voices alternate between left and right, each 96 frames (2 ms) after the one before.
            ASSERT_NEAR(output.left[i], expected[0], 5e-4) << stages << " stages, frame " << i;
            ASSERT_NEAR(output.right[i], expected[1], 5e-4) << stages << " stages, frame " << i;
        }
    }
}
