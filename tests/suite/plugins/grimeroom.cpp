/*
 * Tests the room reverb through rendered impulses, bursts and tones. reverbOf loads a fresh
 * instance with only the reverb audible, lets it settle on silence and renders the input, so no
 * test inherits sound from another. From its output the tests read the position of the first echo,
 * the decay over a second, the sidebands of the modulation and the mixing of the channels. The
 * tail test keeps one instance per format instead and changes its time while it is loaded.
 */
#include "suite/ReverbMeasurements.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

const Suite::Row Suite::kRow{
    .name = "YOX Grimeroom",
    .uniqueId = "DGrb",
    .parameters = {"Revb. Time", "Revb. PreDelay", "Revb. Damp", "Revb. Color", "Revb. Mod", "Revb. Width",
                   "Revb. Mix"},
    .convertsRate = true,
    .working = {{"Revb. PreDelay", 30}, {"Revb. Color", 0.3f}, {"Revb. Width", 1.5f}, {"Revb. Mix", 0.8f}},
    .ringing = {{"Revb. Time", 1}, {"Revb. Damp", 0}, {"Revb. Mix", 1}},
};

namespace {

using namespace Host;

constexpr size_t kSecond = 44100;

/// Of an instance whose taps have had time to take their extra delays.
Stereo reverbOf(const Samples& input, std::vector<Setting> settings) {
    settings.push_back({"ReverbMix", 1});
    const auto plugin = Suite::load(settings);
    plugin->render(Samples(512));
    return plugin->renderAligned(input);
}

TEST(Grimeroom, TheFirstEchoWaitsForThePreDelayAndTheDetunedComb) {
    struct Case {
        float preDelayMs, mod;
        // In frames at 44100: 0.8 ms are 35.28, so 35 and the line's extra one make 36, while 0.02
        // ms round down to 0. The extra delay is 11 + 20 * mod.
        size_t preDelay, extraDelay;
    };
    // Each line is one frame longer than it is set; a pre-delay of 0 has none. The first comb's sine stands at 0.
    for (const Case& c : {Case{0.02f, 0, 0, 11}, {0.8f, 0.5f, 36, 21}, {100, 1, 4411, 31}}) {
        const Stereo reverb = reverbOf(impulse(1.0f, kSecond), {{"Rev.PreDly", c.preDelayMs}, {"ReverbModD", c.mod}});
        const size_t expected = c.preDelay + Suite::kCombTunings[0] + c.extraDelay;
        EXPECT_EQ(firstAbove(reverb.left, 1e-4f), expected);
        EXPECT_EQ(firstAbove(reverb.right, 1e-4f), expected + 23);
        EXPECT_NEAR(reverb.left[expected], Suite::kFirstEcho, 1e-4f);
    }
}

TEST(Grimeroom, TimeSetsTheDecay) {
    // Smoothed, so that the damping hardly touches it.
    Samples burst = impulse(1.0f, 3 * kSecond);
    // Two passes of a one-pole low-pass, done in place. Frame 0 is never rewritten and stays at 1,
    // and by frame 200 the rest has faded so far that stopping there leaves no step.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 1; i < 200; ++i)
            burst[i] = 0.2f * burst[i] + 0.8f * burst[i - 1];

    for (const auto& [time, feedback] : {std::pair{0.1f, 0.77656}, {0.8f, 0.94198}, {1.0f, 0.95789}}) {
        const Samples reverb = reverbOf(burst, {{"ReverbTime", time}, {"ReverbDamp", 0}, {"ReverbModD", 0}}).left;
        // The 11 is the extra delay of the combs at a mod of 0, as in the test of the first echo.
        // It lengthens each round and so slows the decay.
        const double expected = Suite::expectedFall(feedback, 11, kSecond / 2, 3 * kSecond / 2);
        EXPECT_NEAR(Suite::measuredFall(reverb, kSecond / 2, 3 * kSecond / 2), expected, 0.08 * expected) << time;
    }
}

TEST(Grimeroom, ModSweepsTheAllPassesAtItsRate) {
    const auto sidebandShare = [](float mod, double offset) {
        const Samples reverb = reverbOf(sine(200, 0.1f, 8 * kSecond), {{"ReverbTime", 0}, {"ReverbModD", mod}}).left;
        const Signal steady = Signal(reverb).last(6 * kSecond);
        // The last 6 seconds hold whole cycles of all the tones involved, 1200 at 200 Hz and 14 at
        // 2.33333 Hz, so the strong carrier doesn't leak into the sideband's reading.
        return toneAmplitude(steady, 200 + offset) / rms(steady);
    };
    EXPECT_LT(sidebandShare(0, 2.33333), 1e-3);
    EXPECT_GT(sidebandShare(1, 2.33333), 0.05);
    // A control between the sidebands: the energy must sit at the rate of the sweep and not be
    // spread around the carrier.
    EXPECT_LT(sidebandShare(1, 1.5 * 2.33333), 1e-2);
}

TEST(Grimeroom, WidthMixesTheChannels) {
    const Stereo apart = reverbOf(impulse(1.0f, kSecond / 4), {});
    // Straight is (1 + width) / 2 and across is (1 - width) / 2. A width of 0 gives both channels
    // the same mean, and 2 subtracts half of the other one. The unmixed signal comes from the
    // default settings, which therefore have to stand for a width of 1.
    for (const auto& [width, straight, across] : {std::tuple{0.0f, 0.5f, 0.5f}, {2.0f, 1.5f, -0.5f}}) {
        Stereo expected = apart;
        for (size_t i = 0; i < apart.size(); ++i) {
            expected.left[i] = straight * apart.left[i] + across * apart.right[i];
            expected.right[i] = straight * apart.right[i] + across * apart.left[i];
        }
        EXPECT_LT(maxDifference(reverbOf(impulse(1.0f, kSecond / 4), {{"ReverbWidth", width}}), expected), 1e-6f);
    }
}

TEST(Grimeroom, ReportsATailThatCoversItsReverbAndFollowsItsTime) {
    const Stereo burst = stereoNoise(0.7f, 2 * kSecond);
    for (const Format format : {Format::Vst2, Format::Vst3}) {
        SCOPED_TRACE(formatName(format));
        const auto plugin = Suite::load({}, format);
        int64_t longer = 0;
        // The order matters: the second round is compared with the tail of the first, which has to
        // be the longer one.
        for (const float time : {0.8f, 0.3f}) {  // the default, then a smaller room
            plugin->set("Revb. Time", time);
            const int64_t tail = Suite::reportedTail(*plugin);
            const auto ring = static_cast<int64_t>(Suite::measuredRing(*plugin, burst, static_cast<size_t>(tail)));
            EXPECT_GE(tail, ring) << time;
            EXPECT_LE(tail, 2 * ring) << time;
            if (longer > 0) {
                EXPECT_LT(tail, longer / 2) << "a smaller room rings for much shorter";
            }
            longer = tail;
        }
    }
}

}  // namespace
