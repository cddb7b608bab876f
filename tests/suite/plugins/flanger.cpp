/*
 * Compares the flanger's output with echoes and sweeps worked out by hand, and checks how state
 * from an older layout is read. One test places the echoes of an impulse frame by frame. Another
 * computes the moving delay for each frame and evaluates the input sine at that earlier point. The
 * last builds a chunk byte by byte, loads it over settings that were changed before, and reads the
 * values back.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX Flanger",
    .uniqueId = "Dflg",
    .parameters = {"Flanger Time", "Flanger Feedback", "Flanger LFO Speed", "Flanger LFO Depth", "Flanger Stereo Sprd",
                   "Flanger Mix", "Flanger Sync", "Flanger Phase", "Flanger LFO Speed Synced"},
    .dry = {{"Flanger Mix", 0}},
    .working = {{"Flanger Feedback", 0.8f}, {"Flanger Stereo Sprd", 0.7f}, {"Flanger Sync", 1}, {"FlangerPhaseFB", 1}},
    .ringing = {{"Flanger Feedback", 0.95f}, {"Flanger Mix", 1}},
};

namespace {

using namespace Host;

TEST(Flanger, EchoesHaveTheirLevelsAndSigns) {
    const auto plugin = Suite::load({{"FlangerTime", 10},
                                     {"Flanger LFO Depth", 0},
                                     {"FlangerFeedback", 0.5f},
                                     {"FlangerMIX!", 0.25f},
                                     {"FlangerPhaseFB", 1},
                                     {"FlangerPhaseOutput", 1},
                                     {"FlangerGain", 0.5f}});
    Stereo expected(2000);
    expected.left[0] = expected.right[0] = 0.5f;
    // A time of 10 puts the echo 882 frames, or 20 ms, behind the input. It has half the level of
    // the dry 0.5, and the feedback of 0.5 halves it again for the next one, where the channels
    // part in sign. All other frames of expected stay 0, so stray output fails too.
    expected.left[882] = expected.right[882] = -0.25f;
    expected.left[1764] = -0.125f;
    expected.right[1764] = 0.125f;
    EXPECT_LT(maxDifference(plugin->renderAligned(impulse(1.0f, 2000)), expected), 1e-6f);
}

TEST(Flanger, SweepsAtItsRateAndPhase) {
    const struct {
        std::vector<Setting> settings;
        // At time 0 the sweep stands at cycles, a fraction of a turn. The right channel's swing is
        // 1 - 2 * spread: a spread of 0.25 gives 0.5, and 1 turns it round.
        double tempo, hertz, cycles, rightSwing;
    } cases[] = {
        {{{"FlangerLFOSpeed!", 3}}, 90, 3, 0, 1},
        {{{"FlangerSpread!", 1}, {"FlangerPhase", -90}}, 90, 0.2, 0.75, -1},
        {{{"FlangerSpread!", 0.25f}, {"FlangerSync", 1}, {"FlangerLFOSpeedSnc", 22}}, 90, 2.25, 0, 0.5},
        {{{"FlangerSync", 1}}, 0, 0.5, 0, 1},  // without a tempo, 120 stays
    };
    const auto tone = [](double frame) { return std::sin(2 * std::numbers::pi * 200 * frame / 44100); };
    for (const auto& c : cases) {
        const auto plugin = Suite::load({{"Flanger Mix", 1}});
        plugin->set(c.settings);
        plugin->transport.tempo = c.tempo;
        const Stereo output = plugin->renderAligned(sine(200, 1.0f, 50000));  // once round the lines
        // The delay reaches 551.25 * 1.96 = 1080 frames at most, so from 1200 on the point that is
        // read always lies within the sine.
        for (int i = 1200; i < 50000; ++i) {
            const double swing = 0.96 * std::sin(2 * std::numbers::pi * (c.cycles + c.hertz * (i + 1) / 44100));
            ASSERT_NEAR(output.left[i], tone(i - 551.25 * (1 + swing)), 1e-3) << c.hertz << " Hz, " << i;
            ASSERT_NEAR(output.right[i], tone(i - 551.25 * (1 + c.rightSwing * swing)), 1e-3)
                << c.hertz << " Hz, " << i;
        }
    }
}

TEST(Flanger, ReadsTheIdsOfItsOlderLayout) {
    const std::pair<const char*, float> records[] = {
        {"#FX#kPad3FX12FlangerSpread", 0.75f}, {"#FX#kPad%iFX%iFlangerMIX", 4.0f},
        {"#FX#kPad1FX0FlangerLFOSpeed", 0.5f}, {"#FX#kPad2FX1FlangerLFODepth", 0.25f},
        {"#FX#kPad2FX1FlangerTime", 20.0f},    {"#FX#kPad%iFX%i%s%n%s%n%s%nFlangerGain", 2.0f},
    };
    constexpr int32_t kCount = std::size(records);
    Core::ByteWriter chunk;
    chunk.field("ppCh", 20);
    // The header takes 20 + 7 * 4 = 48 bytes, its first number. Each record takes 52 bytes of id
    // and three floats, which makes the 64.
    for (const int32_t field : {48, 4096, 0, 64 * kCount, 64 * kCount, 64, kCount})
        chunk.write<int32_t>(field);
    for (const auto& [id, value] : records) {
        chunk.field(id, 52);
        for (const float field : {value, 0.0f, 1.0f})
            chunk.write<float>(field);
    }

    const auto plugin = Suite::load({{"Flanger Sync", 1}, {"Flanger Phase", 90}});
    plugin->setState(makeState({{"FX_DATA", chunk.take()}}));
    // Four values move on by one name: the old spread of 0.75 becomes the mix, the old mix of 4
    // the speed, the old speed the depth, and the old depth the spread. Sync and phase have no
    // record and must fall to 0, though they were set before.
    const Setting expected[] = {{"FlangerMIX!", 0.75f},    {"FlangerLFOSpeed!", 4}, {"FlangerLFODepth!", 0.5f},
                                {"FlangerSpread!", 0.25f}, {"FlangerTime", 20},     {"FlangerGain", 1},
                                {"FlangerSync", 0},        {"FlangerPhase", 0}};
    for (const auto& [id, value] : expected)
        EXPECT_EQ(plugin->get(id), value) << id;
}

}  // namespace
