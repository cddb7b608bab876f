/*
 * Describes the compressor to the suite through kRow and checks its gain against formulas computed
 * here. Steady levels give the static curve, and steps in the side-chain under a constant quiet
 * signal give the course of attack and release. Further tests cover the look-ahead, the fade after
 * a reset, the automatic release and the side-chain in each format. Levels are set in decibels and
 * converted to linear values by thresholdAt and steady.
 */
#include "suite/Row.h"

#include <cmath>
#include <gtest/gtest.h>

// The latency adds the limiter's 89 frames, about 2 ms, to the compressor's own 110, which
// kLookAhead repeats.
const Suite::Row Suite::kRow{
    .name = "YOX Compressor",
    .uniqueId = "Dcmp",
    .parameters = {"Compressor Threshold", "Compressor Attack", "Compressor Release", "Compressor Ratio",
                   "Compressor AutoGain", "Mix", "Compressor Sidechain"},
    .hasSideChain = true,
    .latency = 89 + 110,
    .working = {{"Compressor Threshold", 0.1f}, {"Compressor Release", 24}, {"Compressor Sidechain", 1}},
    .ringing = {{"Compressor Threshold", 0.05f},
                {"Compressor Attack", 125},
                {"Compressor Release", 500},
                {"Compressor Ratio", 10}},
};

namespace {

using namespace Host;

constexpr size_t kSecond = 44100;
constexpr size_t kLookAhead = 110;

Samples steady(double decibels) {
    return Samples(kSecond, static_cast<float>(fromDecibels(decibels)));
}

// The parameter is a linear level: -20 dB becomes 0.1.
Setting thresholdAt(double decibels) {
    return {"ComprssorThreshold", static_cast<float>(fromDecibels(decibels))};
}

/// The gain for a quiet signal while the side-chain steps from one level to another, from the frame at which the
/// detector sees the step.
Samples gainAfterStep(Plugin& plugin, float from, float to) {
    constexpr float kProbe = 0.125f;
    Samples key(kSecond, from);
    key.resize(2 * kSecond, to);
    const Samples output = plugin.renderAligned(Samples(key.size(), kProbe), key).left;
    Samples gain;
    // The gain runs kLookAhead frames ahead of the aligned audio, so the step in the key at
    // kSecond shows that much earlier. As the probe is constant, dividing by it leaves the gain
    // alone.
    for (size_t i = kSecond - kLookAhead; i < output.size() - 2 * kLookAhead; ++i)
        gain.push_back(output[i] / kProbe);
    return gain;
}

TEST(Compressor, FollowsItsStaticCurve) {
    struct Case {
        double threshold, input, output;
        float ratio, autoGain = 0, mix = 1;
    };
    // Above the threshold the excess is divided by the ratio: -20 dB with -4 dB in and a ratio of
    // 4 gives -20 + 16 / 4 = -16 dB. In the last case the compressed signal is at 0.1 and only a
    // quarter of the mix.
    const Case cases[] = {
        {-20, -30, -30, 4},
        {-20, -4, -16, 4},
        {-20, -4, -4, 1},
        {-30, 6, -12, 2},
        {-30, -3, -27, 9},
        {-48, -3, -48, 10},                         // the top ratio limits; the curve is that of where the glide ends
        {-48, -3, -48 + toDecibels(99.45), 10, 1},  // (251.05 + 0.9) / 1.9 * 0.75
        {0, -3, -3, 4, 1},
        {-40, 0, toDecibels(0.75 + 0.25 * 0.1), 2, 0, 0.25f},
    };
    for (const Case& c : cases) {
        const auto plugin = Suite::load({thresholdAt(c.threshold),
                                         {"ComprssorRatio", c.ratio},
                                         {"ComprssorAutoGain", c.autoGain},
                                         {"CompressorMix", c.mix}});
        // The louder channel sets the gain of both, whatever its sign.
        const auto input = static_cast<float>(fromDecibels(c.input));
        const Stereo output = plugin->render({steady(c.input - 10), Samples(kSecond, -input)});
        // The input on the right is negative, so the sign is turned before taking decibels. The
        // last frame is read because the gain has settled by then.
        EXPECT_NEAR(toDecibels(-output.right.back()), c.output, 0.01) << c.threshold << " dB, ratio " << c.ratio;
        EXPECT_NEAR(toDecibels(output.left.back()), c.output - 10, 0.01);
    }
}

TEST(Compressor, AttackAndReleaseShapeBothTheEnvelopeAndTheGain) {
    constexpr double kThreshold = 0.1;
    const auto plugin =
        Suite::load({thresholdAt(-20), {"ComprssorAttack", 10}, {"ComprssorRelease", 200}, {"CompressorSidechain", 1}});
    for (const auto& [from, to, milliseconds] : {std::tuple{0.01f, 0.9f, 10.0}, {0.9f, 0.01f, 200.0}}) {
        const Samples gain = gainAfterStep(*plugin, from, to);
        // The square root is the curve for a ratio of 2: a level of 0.9 gives sqrt(0.1 / 0.9), a
        // gain of one third.
        const auto curve = [](double level) { return std::min(1.0, std::sqrt(kThreshold / level)); };
        // The factor per frame that leaves 1 % of the distance after the given time: for 10 ms, or
        // 441 frames, about 0.9896.
        const double k = std::pow(0.01, 1.0 / (milliseconds * 44.1));
        // A rise is seen with the next frame, a fall once the window has emptied and its hold is over.
        const size_t start = to > from ? 1 : kLookAhead * 3 / 2;
        double envelope = from, expected = curve(from), worst = 0;
        for (size_t i = start; i < gain.size(); ++i) {
            envelope = to + (envelope - to) * k;
            // The gain is smoothed with the same factor towards the curve of an envelope that is
            // itself still moving, so the two stages must be stepped in this order.
            expected = curve(envelope) + (expected - curve(envelope)) * k;
            worst = std::max(worst, std::abs(gain[i] - expected));
        }
        EXPECT_LT(worst, to > from ? 1e-3 : 1e-2) << milliseconds << " ms";
    }
}

TEST(Compressor, WithoutAttackTimeNoPeakGetsPastTheLookAhead) {
    const auto plugin = Suite::load({thresholdAt(-20), {"ComprssorAttack", 0}, {"ComprssorRatio", 10}});
    const Stereo output = plugin->renderAligned(impulse(0.9f, kSecond, kSecond / 2));
    // At the top ratio the output is held at the threshold, so a peak of 0.9 must come out at 0.1
    // on its very first frame.
    EXPECT_NEAR(output.left[kSecond / 2], 0.1f, 1e-3f);
}

TEST(Compressor, FadesInAfterAReset) {
    const auto plugin = Suite::load();
    plugin->render(steady(-6));
    plugin->reset();
    const Samples output = plugin->render(Samples(kSecond, 0.5f)).left;
    // If 1 % of the way is left after 3969 frames, then sqrt(0.01), or 10 %, is left after half of
    // them.
    EXPECT_NEAR(output[89 + 3969 / 2], 0.5f * 0.9f, 1e-3f);  // half of the 90 ms that cover 99 %
}

TEST(Compressor, AutomaticReleaseIsSlowerAfterDeeperReduction) {
    const auto recoveryMs = [](float release, float key) {
        const auto plugin = Suite::load(
            {thresholdAt(-48), {"ComprssorRatio", 10}, {"ComprssorRelease", release}, {"CompressorSidechain", 1}});
        // Releases below 25 select the automatic mode, so 24.5 and 25.5 lie on either side of the
        // switch with nearly the same nominal time.
        EXPECT_EQ(plugin->text("Compressor Release"), release < 25 ? "Auto" : "25.50ms");
        return firstAbove(gainAfterStep(*plugin, key, 0.0f), 0.9f) / 44.1;
    };
    // The release is 4.7 ms at 6 dB of reduction and 201 ms at 48 dB.
    EXPECT_LT(recoveryMs(24.5f, 0.008f), 0.6 * recoveryMs(25.5f, 0.008f));
    // With the threshold at -48 dB and the top ratio, a key of 0.008 (-42 dB) causes 6 dB of
    // reduction, and a key of 1 causes 48 dB.
    EXPECT_GT(recoveryMs(24.5f, 1.0f), 1.5 * recoveryMs(25.5f, 1.0f));
}

TEST(Compressor, ListensToTheSideChainInEveryFormat) {
    struct Case {
        float sideChain;
        double input, key, output;
    };
    for (const Format format : kFormats) {
        // A key 20 dB over the threshold takes 10 dB off an input that is itself below it. A
        // silent key leaves an input above the threshold alone, and with the switch off the key
        // has no effect.
        for (const Case& c : {Case{1, -30, 0, -40}, {1, -4, -200, -4}, {0, -30, 0, -30}}) {
            const auto plugin = Suite::load({thresholdAt(-20), {"Compressor Sidechain", c.sideChain}}, format);
            // On the right only, except where the side-chain is mono.
            const Stereo key{format == Format::Aax ? steady(c.key) : Samples(kSecond), steady(c.key)};
            const Stereo output = plugin->render(steady(c.input), key);
            EXPECT_NEAR(toDecibels(output.left.back()), c.output, 0.01) << formatName(format);
        }
    }
}

}  // namespace
