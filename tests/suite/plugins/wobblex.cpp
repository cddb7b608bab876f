/*
 * Checks the four modes of a modulator and the LFO that drives its strength, each against a
 * formula for every frame or for chosen frames. Constant input exposes changes of level, and a
 * ramp exposes changes of delay, since its value tells when a sample came in. Frames before
 * kSettled are skipped where values still glide at the start. The LFO is not seen directly but
 * read from the depth of the panner.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX Wobblex",
    .uniqueId = "Dwbx",
    .parameters = {"Mod Freq.", "Mod Strngth", "Mod LFO->Rate", "Mod LFO->Strgth", "Mod Mode", "Mod LFO Shape",
                   "Mod LFO Phase", "Mod LFO Rate", "Mix", "Mod LFO Offset"},
    .dry = {{"Mix", 0}},
    .working = {{"RingModMode", 3}, {"RingModLFOStrth", 0.3f}, {"RingLFOAmntStr", 0.4f}, {"RingModLSync", 1}},
};

namespace {

using namespace Host;

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kSettled = 5000;  // frames

/// An oscillator's value for a frame.
double wave(double hertz, int frame, double cycles = 0) {
    // The oscillator moves before it is read, so frame 0 is already one step in.
    return std::sin(kTwoPi * (cycles + hertz * (frame + 1) / 44100));
}

Stereo renderMode(int mode, const Samples& input, std::vector<Setting> settings = {}) {
    const auto plugin = Suite::load(settings);
    // Just below the step, so the plug-in must round to the nearest of the four modes; mode 0
    // comes slightly negative.
    plugin->setNormalized("Mod Mode", mode / 3.0 - 1e-7);  // as it comes back from a host
    return plugin->renderAligned(input);
}

TEST(Wobblex, RingModAndAutoPanShapeTheLevel) {
    const Samples ones(44100, 1.0f);
    const Stereo ring = renderMode(0, ones, {{"Mix", 0.5f}});
    const Stereo pan = renderMode(1, ones, {{"Mod Freq.", 0.5f}});
    for (int i = kSettled; i < 44100; ++i) {
        ASSERT_NEAR(ring.right[i], 1 - 0.125 * (1 + wave(16.01, i)), 1e-4) << i;
        // The panner only ever lowers a side: at the top of the wave the left is at 0.5 while the
        // right is held at 1.
        ASSERT_NEAR(pan.left[i], std::min(1.0, 1 - 0.5 * wave(12.51, i)), 1e-4) << i;
        ASSERT_NEAR(pan.right[i], std::min(1.0, 1 + 0.5 * wave(12.51, i)), 1e-4) << i;
    }
    for (const int mode : {0, 1}) {
        // With the frequency at 0 the modulation must come to rest at full level, not at some
        // point of the wave; the long input gives it time.
        const Stereo standstill = renderMode(mode, Samples(100000, 1.0f), {{"Mod Freq.", 0}});
        EXPECT_NEAR(standstill.left.back(), 1.0f, 1e-4f) << "mode " << mode;
    }
}

TEST(Wobblex, TheVibratosSweepADelay) {
    // Dividing by a power of two keeps each step exact in a float, so delayAt gets the age of a
    // sample back in frames.
    Samples ramp(20000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 32768;
    const auto delayAt = [](const Samples& output, int i) { return i - output[i] * 32768.0; };
    const Stereo smooth = renderMode(2, ramp);
    const Stereo nasty = renderMode(3, ramp);

    const double depth = 275.5;
    const double share = 16.01 / 16000;
    // This mode loses depth as the frequency rises: at 16.01 Hz about 182.3 of the 275.5 frames
    // are left.
    const double nastyDepth = depth * (1 - 0.9 * 601 * share / (600 * share + 1));
    // The response of a one-pole smoother, which closes 1 % of the gap a frame, at 16.01 Hz. It
    // keeps about 0.975 of the swing and delays it by 0.035 of a cycle; the middle of the sweep
    // stays where it is.
    const std::complex<double> glide = 0.01 / (1.0 - 0.99 * std::polar(1.0, -kTwoPi * share * 16000 / 44100));
    for (int i = kSettled; i < 20000; ++i) {
        ASSERT_NEAR(delayAt(smooth.left, i), 1 + depth * (1 + abs(glide) * wave(16.01, i, arg(glide) / kTwoPi)), 0.1);
        ASSERT_NEAR(delayAt(nasty.left, i), 1 + nastyDepth * (1 + wave(16.01, i)), 0.1);
        ASSERT_NEAR(delayAt(nasty.right, i), 1 + nastyDepth * (1 + wave(16.01, i, 0.1)), 0.1);
    }
    EXPECT_EQ(smooth.left, smooth.right);
}

TEST(Wobblex, TheLfoRunsFreeOrOnTheSongsGrid) {
    constexpr float kQuarterNote = 0.6f;
    // 4.41e9 frames, more than 32 bits hold, yet a whole number of quarter notes at 22050 frames
    // each. The phase must therefore equal that of the case at -3000.
    constexpr int64_t kBeyond32Bits = int64_t{22050} * 200000;
    const struct {
        std::vector<Setting> settings;
        Transport transport;
        double hertz, cycles, bias = 0, scale = 1;
    } cases[] = {
        {{{"RingModLPhase", 0.25f}, {"RingModLOffset", 0.5f}}, {}, 3, 0.25, 0.225, 0.55},
        {{{"RingModLSync", 1}}, {.tempo = 100, .playing = false, .position = 777}, 5, 0},
        {{{"RingModLSync", 1}, {"RingModLRate", kQuarterNote}}, {.position = 22050 - 3000}, 2, -3000.0 / 22050},
        {{{"RingModLSync", 1}, {"RingModLRate", kQuarterNote}}, {.position = -3000}, 2, -3000.0 / 22050},
        {{{"RingModLSync", 1}, {"RingModLRate", kQuarterNote}}, {.position = kBeyond32Bits - 3000}, 2, -3000.0 / 22050},
    };
    for (const auto& c : cases) {
        // At 100 Hz the panner is at an end every 441 frames, where it shows the depth that the LFO gives it.
        const auto plugin =
            Suite::load({{"RingModMode", 1}, {"RingModFreq", 1}, {"RingModStrth", 0}, {"RingLFOAmntStr", 1}});
        plugin->set(c.settings);
        plugin->transport = c.transport;
        const Samples left = plugin->renderAligned(Samples(44100, 1.0f)).left;
        // Frame 110 is a quarter of the panner's 441-frame period, where the left side is lowest
        // and 1 - left is the whole depth. Without an offset that runs from 0.05 to 0.95.
        for (int i = 110 + 441 * 10; i < 44100; i += 441)
            ASSERT_NEAR(1 - left[i], 0.5 + 0.45 * (c.bias + c.scale * wave(c.hertz, i + 22, c.cycles)), 0.01)
                << c.hertz << " Hz from " << c.transport.position << ", frame " << i;
    }
}

TEST(Wobblex, NamesItsRatesAndShapes) {
    const auto plugin = Suite::load();
    EXPECT_EQ(plugin->text("Mod LFO Rate"), "3.00Hz");
    // The same parameter now has to show a note length in place of hertz.
    plugin->set("RingModLSync", 1);
    EXPECT_EQ(plugin->text("Mod LFO Rate"), "1/8T");
    plugin->setNormalized("Mod LFO Shape", 0.6 - 1e-6);
    EXPECT_EQ(plugin->text("Mod LFO Shape"), "Ramp Up");
}

}  // namespace
