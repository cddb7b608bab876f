/*
 * Checks a phaser first with its sweep held still, where notches can be computed exactly, and then
 * in motion, where its coefficient is read back from the output. Holding it still takes equal ends
 * of the sweep; reading it back takes a single stage, no feedback and a fully wet mix, so that a
 * click shows the coefficient directly.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX Phaser",
    .uniqueId = "Dpsr",
    .parameters = {"Phaser Time", "Phaser Depth", "Phaser Stages", "Phaser Spread", "Phaser Feedback", "Phaser Mix",
                   "PhaserMin", "PhaserMax", "Phaser Offset", "Phaser Sync", "Phaser Phase", "Phaser Time Synced"},
    .dry = {{"Phaser Mix", 0}},
    .working = {{"Phaser Stages", 12}, {"Phaser Feedback", -0.8f}, {"Phaser Spread", 0.4f}, {"Phaser Sync", 1}},
    .ringing = {{"Phaser Stages", 12}, {"Phaser Feedback", 0.95f}, {"Phaser Mix", 1}},
};

namespace {

using namespace Host;
using std::numbers::pi;

/// The response of a phaser whose coefficient stands still at 0.6.
Samples fixedResponse(Plugin& plugin) {
    // Equal ends leave the sweep no room, whatever the oscillator does. The impulse comes at frame
    // 100, which turns the phase of the response but not its magnitude, so callers compare
    // magnitudes only.
    plugin.set({{"PhaserMin", 0.6f}, {"PhaserMax", 0.6f}});
    return plugin.renderAligned(impulse(1.0f, 8192, 100)).left;
}

/// Where one all-pass of that coefficient lags by this angle.
double frequencyOfLag(double radians) {
    // Inverts the phase of a first-order all-pass. For a lag of 90 degrees the tangent is 1, times
    // 0.4 / 1.6 gives 0.25, and the result is about 0.078 of the sample rate.
    return std::atan(std::tan(radians / 2) * (1 - 0.6) / (1 + 0.6)) * kDefaultRate / pi;
}

TEST(Phaser, CutsOneNotchAStageAndResonatesBetweenThem) {
    for (const int stages : {1, 4, 12}) {
        const auto plugin = Suite::load({{"Phaser Feedback", 0}});
        // The position lies just below its step, so the plug-in must round and not truncate; for
        // one stage it is even slightly negative.
        plugin->setNormalized("Phaser Stages", (stages - 1) / 11.0 - 1e-7);  // as it comes back from a host
        EXPECT_EQ(plugin->text("Phaser Stages"), std::to_string(stages));
        const Samples response = fixedResponse(*plugin);
        // A stage is two all-passes, so each of them lags by halfTurns * pi / (2 * stages). An odd
        // number of half turns cancels the dry signal, an even one adds to it. Four stages give
        // notches at 1, 3, 5 and 7.
        for (int halfTurns = 1; halfTurns < 2 * stages; ++halfTurns)
            EXPECT_NEAR(std::abs(responseAt(response, frequencyOfLag(halfTurns * pi / (2 * stages)))),
                        halfTurns % 2 ? 0.0 : 1.0, 1e-4)
                << stages << " stages, " << halfTurns;
    }
    const auto plugin = Suite::load({{"Phaser Feedback", 0.5f}, {"Phaser Mix", 1}, {"PhaserGain", 0.5f}});
    // At 0 Hz the all-passes change nothing, so the loop is a geometric series with the factor
    // 0.49, scaled by the gain of 0.5: about 0.980.
    EXPECT_NEAR(std::abs(responseAt(fixedResponse(*plugin), 0.0)), 0.5 / (1 - 0.49), 1e-4);
}

TEST(Phaser, SweepsAtItsRateAndPhase) {
    const struct {
        std::vector<Setting> settings;
        double tempo, hertz, leftCycles, rightCycles, depth = 0.99, offset = 0;
    } cases[] = {
        {{{"PhaserSpeed", 3}}, 90, 3, 0, 0},
        {{{"PhaserSpeed", 1}, {"PhaserSpread", 1}, {"PhaserPhase", -90}}, 120, 1, 0.75, 0.25},
        {{{"PhaserSpeed", 2}, {"PhaserDepth", 0.5f}, {"PhaserOffset", -0.5f}}, 120, 2, 0, 0, 0.495, -0.45},
        {{{"PhaserSync", 1}}, 90, 0.375, 0, 0},
        {{{"PhaserSync", 1}, {"PhaserSpeedSnc", 12}}, 150, 2.5 / 1.5, 0, 0},
        {{{"PhaserSync", 1}, {"PhaserSpeedSnc", 22}}, 0, 3, 0, 0},  // without a tempo, 120 stays
        {{{"PhaserSync", 1}}, -60, 0.5, 0, 0},
    };
    for (const auto& c : cases) {
        const auto plugin = Suite::load({{"Phaser Stages", 1}, {"Phaser Feedback", 0}, {"Phaser Mix", 1}});
        plugin->set(c.settings);
        plugin->transport.tempo = c.tempo;
        // Two all-passes at rest answer an impulse with the square of their coefficient.
        Samples clicks(44100);
        // The coefficient stays below 0.9, so 1000 frames let the answer to one click die away
        // before the next.
        for (size_t at = 19; at < clicks.size(); at += 1000)
            clicks[at] = 1.0f;
        const Stereo output = plugin->renderAligned(clicks);

        for (size_t at = 19; at < clicks.size(); at += 1000) {
            const auto coefficient = [&](double cycles) {
                // The arcsine of a sine is a triangle; `at + 1` because the oscillator has already
                // moved one step at the first frame. At its zero crossing, without an offset,
                // position is 0.5 and the coefficient about 0.564 at a depth of 0.99.
                const double triangle = std::asin(std::sin(2 * pi * (cycles + c.hertz * (at + 1) / 44100))) * 2 / pi;
                const double position = (0.9 * (triangle * (1 - std::abs(c.offset)) + c.offset / 2) + 1) / 2;
                return 0.9 * (1 - c.depth * std::expm1(position) / std::expm1(1.0));
            };
            ASSERT_NEAR(std::sqrt(output.left[at]), coefficient(c.leftCycles), 1e-3) << c.hertz << " Hz, " << at;
            ASSERT_NEAR(std::sqrt(output.right[at]), coefficient(c.rightCycles), 1e-3) << c.hertz << " Hz, " << at;
        }
    }
}

}  // namespace
