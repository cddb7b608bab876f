/*
 * Tests the convolution with impulses that are written into the plug-in's state, as no parameter
 * can carry them. loadImpulse takes the current state, adds the impulse and sets it again, and
 * loadPlain uses it on an instance whose envelope leaves the impulse untouched. The output can
 * then be predicted: the stored impulse, moved by the pre-delay and scaled by kWetScale. Timing,
 * level and the reported tail are checked against that at several rates and block sizes.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

namespace {

constexpr float kWetScale = 0.04988156f;

void loadImpulse(Host::Plugin& plugin, const Host::Stereo& impulse) {
    // Starts from the plug-in's own state, so that the settings made earlier go back in together
    // with the impulse.
    plugin.setState(Host::withImpulse(plugin.state(), impulse));
}

/// Wet only, with an envelope that leaves the impulse as it is.
std::unique_ptr<Host::Plugin> loadPlain(const Host::Stereo& impulse, float preDelayMs) {
    auto plugin = Suite::load({{"kDryWet", 1}, {"kPreDelay", preDelayMs}, {"kEnvReleaseLevel", 1}});
    loadImpulse(*plugin, impulse);
    return plugin;
}

}  // namespace

const Suite::Row Suite::kRow{
    .name = "YOX Impulse",
    .uniqueId = "Dimp",
    .parameters = {"InputGain", "OutputGain", "DryWet", "PreDelay", "StereoLevel", "LowPass", "HighPass", "ImpulseGain",
                   "Mono Level", "Mid Boost", "High Boost"},
    .convertsRate = true,
    .working = {{"kImpulsePitch", 2}, {"DryWet", 0.8f}, {"PreDelay", 10}, {"HighPass", 0.1f}, {"Mid Boost", -3}},
    .equip = [](Host::Plugin& plugin) { loadImpulse(plugin, Host::stereoNoise(0.1f, 30000, 7)); },
};

TEST(Impulse, PlaysAStoredImpulseFarFasterThanRealTimeAtAnyBlockSize) {
    constexpr size_t kLength = 60000;
    // 10 ms at 44100, the same pre-delay that loadPlain is given below.
    constexpr size_t kPreDelay = 441;
    const Host::Stereo impulse = Host::stereoNoise(0.9f, kLength);
    // The 10000 frames after the impulse stay 0, so anything that sounds on past its end counts as
    // a difference.
    Host::Stereo expected(kPreDelay + kLength + 10000);
    for (size_t i = 0; i + 1 < kLength; ++i) {  // rendering silences the last frame
        expected.left[kPreDelay + i] = impulse.left[i] * kWetScale;
        expected.right[kPreDelay + i] = impulse.right[i] * kWetScale;
    }

    const auto plugin = loadPlain(impulse, 10);
    // The same instance is prepared anew for each size, so the impulse has to survive that. 61 is
    // no power of two and doesn't divide evenly into the larger sizes.
    for (const int blockSize : {8192, 512, 61}) {
        plugin->prepare(44100, blockSize);
        EXPECT_LT(Host::maxDifference(plugin->renderAligned(Host::impulse(1.0f, expected.size())), expected), 1e-5f)
            << "blocks of " << blockSize;
    }
}

TEST(Impulse, KeepsTimeAndLevelAtOtherRates) {
    // The single spike stands at 22050 of 44100 frames per second, half a second in. With 250 ms
    // of pre-delay the sine must start after 0.75 seconds at each rate, scaled by the spike's 0.5.
    const auto plugin = loadPlain(Host::impulse(0.5f, 30000, 22050), 250);
    for (const double rate : {22050.0, 48000.0, 192000.0}) {
        plugin->prepare(rate);
        const auto second = static_cast<size_t>(rate);
        const Host::Samples output = plugin->renderAligned(Host::sine(440, 1.0f, second, rate)).left;
        EXPECT_NEAR(static_cast<double>(Host::firstAbove(output, 1e-3f)) / rate, 0.75, 5e-4) << rate;
        // The last fifth begins at 0.8 seconds, after the sine has set in, and holds 88 whole
        // cycles of it.
        EXPECT_NEAR(Host::toneAmplitude(Host::Signal(output).last(second / 5), 440, rate), 0.5 * kWetScale, 1e-4)
            << rate;
    }
}

TEST(Impulse, ReportsATailAsLongAsItsImpulseAndPreDelay) {
    // After the impulse and the pre-delay, a tenth of a second for the filters behind the convolution.
    constexpr int64_t kLength = 60000;
    const Host::Stereo impulse = Host::stereoNoise(0.9f, kLength);
    const auto expectedTail = [](double preDelayMs, double rate) {
        // Counted in frames at 44100 and then converted, without the latency. A pre-delay of 100
        // ms gives 60000 + 200 * 44.1 = 68820 frames.
        return (static_cast<double>(kLength) + (preDelayMs + 100) * 44.1) * rate / 44100;
    };
    for (const Host::Format format : {Host::Format::Vst2, Host::Format::Vst3}) {
        SCOPED_TRACE(Host::formatName(format));
        const auto plugin = Suite::load({}, format);
        const int64_t empty = Suite::reportedTail(*plugin);
        loadImpulse(*plugin, impulse);
        plugin->set("PreDelay", 100);
        const int64_t tail = Suite::reportedTail(*plugin);
        // The pre-delay has gone up as well, so the tail grows by more than the impulse alone.
        EXPECT_GT(tail, empty + kLength);
        EXPECT_NEAR(static_cast<double>(tail - plugin->latency()), expectedTail(100, 44100), 2.0);
        const auto ring =
            static_cast<int64_t>(Suite::measuredRing(*plugin, Host::impulse(1.0f, 1), static_cast<size_t>(tail)));
        EXPECT_GE(tail, ring);

        plugin->set("PreDelay", 500);
        // Taking the difference of two tails cancels the latency and the tenth of a second, and
        // leaves the 17640 frames of added pre-delay.
        EXPECT_NEAR(static_cast<double>(Suite::reportedTail(*plugin) - tail), 400 * 44.1, 1.0);
        plugin->prepare(48000);
        EXPECT_NEAR(static_cast<double>(Suite::reportedTail(*plugin) - plugin->latency()), expectedTail(500, 48000),
                    2.0);

        // A pitch that stretches the impulse lengthens the tail with it.
        plugin->prepare(44100);
        for (const float pitch : {-12.0f, 12.0f}) {  // semitones
            plugin->set("kImpulsePitch", pitch);
            const int64_t pitched = Suite::reportedTail(*plugin);
            EXPECT_NE(pitched, tail) << pitch;
            EXPECT_GE(pitched, static_cast<int64_t>(
                                   Suite::measuredRing(*plugin, Host::impulse(1.0f, 1), static_cast<size_t>(pitched))))
                << pitch;
        }
    }
}
