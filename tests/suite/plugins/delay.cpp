/*
 * Describes the delay to the suite through kRow and tests it mostly with impulses, whose echoes
 * show place, level and filtering directly. Expected echoes are kept as maps from frame to level,
 * and expectEchoes demands silence everywhere else. Other tests cover modulation, the lofi stage,
 * the memory the plug-in clears or allocates while it plays, and the tail it reports. Outside the
 * modulation test the echoes come one frame later than the delay time, which the expected
 * positions include.
 */
#include "suite/Row.h"
#include "suite/checks/Imports.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX Delay",
    .uniqueId = "Ddly",
    .parameters = {"Feedback", "LPF", "HPF", "Mix", "Modulation", "Ghost Q", "Lofi", "Reset Feedback", "Shift"},
    .working = {{"DelayTimeSynced", 0},
                {"DelayType", 6},
                {"LPF", 5000},
                {"HPF", 300},
                {"Mix", 0.6f},
                {"Modulation", 0.7f},
                {"Ghost Q", 0.3f}},
    .ringing = {{"Feedback", 0.7f}, {"Mix", 1}},
};

namespace {

using namespace Host;

/// Levels by frame.
using Echoes = std::map<size_t, double>;

/// The echoes alone. With the filters open, they lose next to nothing.
std::unique_ptr<Plugin> loadWet(float type, float division, std::vector<Setting> more = {}) {
    more.insert(more.begin(), {{"DelayType", type}, {"DelayTimeSynced", division}, {"Mix", 1}});
    return Suite::load(more);
}

void expectEchoes(const Samples& output, const Echoes& expected) {
    // Frames without an entry must be silent, so a stray echo fails as well as a missing one. The
    // assertion leaves only this helper, and the calling test goes on.
    for (size_t i = 0; i < output.size(); ++i)
        ASSERT_NEAR(output[i], expected.contains(i) ? expected.at(i) : 0.0, 0.006) << "frame " << i;
}

TEST(Delay, EachModePlacesItsEchoes) {
    // 0.8 goes in on the left and 0.4 on the right. The vibrato holds every echo back by one sample.
    constexpr size_t b = 5000;
    // Echoes from first on, step frames apart, each decay times the one before: train(0.6, b, b,
    // 0.5) gives 0.6 at 5001, 0.3 at 10001, 0.15 at 15001 and 0.075 at 20001.
    const auto train = [](double level, size_t first, size_t step, double decay) {
        Echoes echoes;
        for (size_t at = first; at <= 4 * b + 1; at += step, level *= decay)
            echoes[at + 1] = level;
        return echoes;
    };
    // merge moves over only entries whose frame is not yet in a. The trains joined here fall on
    // odd and even multiples of b, so none is lost.
    const auto both = [](Echoes a, Echoes more) { return a.merge(more), a; };
    // Indexed by DelayType. In mode 2 the echoes change sides: the left gets the right input's 0.4
    // at b, then its own 0.8 halved at 2 * b, so each of the two trains falls to a quarter every 2
    // * b.
    const struct {
        Echoes left, right;
    } modes[] = {
        {train(0.6, b, b, 0.5), train(0.6, b, b, 0.5)},
        {train(0.8, b, b, 0.5), train(0.4, b, b, 0.5)},
        {both(train(0.4, b, 2 * b, 0.25), train(0.4, 2 * b, 2 * b, 0.25)),
         both(train(0.8, b, 2 * b, 0.25), train(0.2, 2 * b, 2 * b, 0.25))},
        {train(0.3, 2 * b, 2 * b, 0.25), train(0.6, b, 2 * b, 0.25)},
        {train(0.8, b, b, 0.5), train(0.8, b, b, 0.5)},
        {train(0.4, b, b, 0.5), train(0.4, b, b, 0.5)},
        {train(0.8, 2 * b, 2 * b, 0.5), {{b + 1, 0.4}, {3 * b + 2, 0.2}}},
        {train(0.8, 2 * b, 2 * b, 0.5), train(0.4, 3 * b, 3 * b, 0.5)},  // "2-3"
    };
    for (int type = 0; type < 8; ++type) {
        SCOPED_TRACE(type);
        const auto plugin = loadWet(static_cast<float>(type), 1);
        plugin->transport.tempo = 132.29;  // a sixteenth of 5000.4 frames
        const Stereo output = plugin->renderAligned({impulse(0.8f, 4 * b + 100), impulse(0.4f, 4 * b + 100)});
        expectEchoes(output.left, modes[type].left);
        expectEchoes(output.right, modes[type].right);
    }
}

TEST(Delay, FollowsTempoDivisionAndShift) {
    // Division 2 is an eighth: at 120 bpm 0.25 s, or 11025 frames, and at 90 bpm 14700. Division 3
    // is 22050 frames at 120 bpm, which a shift of 1 makes half as long again and a shift of -1
    // halves.
    const struct {
        float type, division, shift;
        double tempo;
        size_t left, right;
    } cases[] = {
        {1, 2, 0, 120, 11025, 11025}, {1, 2, 0, 90, 14700, 14700},  {1, 9, 0, 120, 33075, 33075},
        {1, 14, 0, 150, 5880, 5880},  {1, 3, 1, 120, 33075, 33075}, {1, 3, -1, 120, 11025, 11025},
        {7, 0, 0, 120, 5512, 16536},  {7, 1, 1, 120, 16536, 24804}, {7, 9, 0, 120, 16536, 16580},
    };
    for (const Format format : kFormats) {
        // One instance goes through all the cases, so each also checks a change of settings after
        // audio has played.
        const auto plugin = Suite::load({{"Mix", 1}}, format);
        for (const auto& c : cases) {
            plugin->set({{"DelayType", c.type}, {"DelayTimeSynced", c.division}, {"Shift", c.shift}});
            plugin->transport.tempo = c.tempo;
            const Stereo output = plugin->renderAligned(impulse(0.5f, 34000));
            EXPECT_EQ(firstAbove(output.left, 0.1f), c.left + 1) << "case " << &c - cases;
            EXPECT_EQ(firstAbove(output.right, 0.1f), c.right + 1) << "case " << &c - cases;
        }
    }
}

TEST(Delay, AtItsDefaultsTheInputIsAtFullLevelAndTheFirstEchoAtSixTenths) {
    const Stereo output = Suite::load()->renderAligned(impulse(0.5f, 17000, 5000));
    expectEchoes(output.left, {{5000, 0.5}});
    // The echo is due at 5000 + 11025 + 1, at 0.6 * 0.5. On the left none is due before the 17000
    // frames end.
    expectEchoes(output.right, {{5000, 0.5}, {16026, 0.3}});
}

TEST(Delay, ShapesItsEchoesByCutOffsAndGhostResonance) {
    constexpr double kLow = 4000, kHigh = 55;
    const auto plugin = loadWet(1, 3, {{"Feedback", 0}, {"LPF", kLow}, {"HPF", kHigh}, {"Ghost Q", 1}});
    // Without feedback there is a single echo, so the output is the impulse response of one pass
    // through the filters.
    const Samples response = plugin->renderAligned(impulse(1, 44100)).left;

    // Bends frequencies as the bilinear transform does, so the analogue formula below can be
    // compared with a digital filter.
    const auto warped = [](double hertz) { return std::tan(std::numbers::pi * hertz / kDefaultRate); };
    for (const double hertz : {kHigh, 500.0, kLow, 15000.0}) {
        const auto onePole = [=](double cutOff) {
            const double k = cutOff / 22050;
            return k / (1.0 - std::polar(1 - k, -2 * std::numbers::pi * hertz / kDefaultRate));
        };
        // A resonance with the full gain at its centre: there s is i, s * s + 1 vanishes, and what
        // remains is root * root, the gain in decibels.
        const auto ghost = [=](double centre, double decibels) {
            const std::complex s(0.0, warped(hertz) / warped(centre));
            const double root = fromDecibels(decibels / 2);
            return (s * s + s * root + 1.0) / (s * s + s / root + 1.0);
        };
        // The high-pass is what its low-pass leaves over, hence one minus onePole.
        const auto expected = onePole(kLow) * (1.0 - onePole(kHigh)) * ghost(kLow, 14.73) * ghost(kHigh, 3);
        // Only the magnitude is compared, so the time of the echo doesn't matter.
        EXPECT_NEAR(toDecibels(std::abs(responseAt(response, hertz) / expected)), 0, 0.05) << hertz << " Hz";
    }
}

TEST(Delay, ModulationSweepsTheEchoesAtFiveHertz) {
    // A depth of 15.5 frames. A quarter into a cycle of 8820 frames the echo is twice that late, and at three on time.
    const auto plugin = loadWet(1, 2, {{"Feedback", 0}, {"Modulation", 1}});
    Samples input = impulse(0.5f, 20000);
    // Half a cycle after the first impulse: the echoes are due after 11025 frames, 1.25 cycles,
    // and 15435 frames, 1.75 cycles, where the sweep is at its two extremes.
    input[4410] = 0.5f;
    const Samples output = plugin->renderAligned(input).left;
    // Frame 13000 lies between the two echoes, so each part holds one peak.
    EXPECT_NEAR(peakPosition(Signal(output).first(13000)), 11026 + 31, 1);
    EXPECT_NEAR(peakPosition(Signal(output).subspan(13000)) + 13000, 11026 + 4410, 1);
}

TEST(Delay, LofiQuantisesBelowZeroAndHoldsAbove) {
    const auto firstEchoAt = [](float lofi) {
        // The second echo would start after the last frame, so what is kept has been through the
        // line once.
        const Samples output = loadWet(1, 2, {{"Lofi", lofi}})->renderAligned(noise(0.5f, 22050)).left;
        return Samples(output.begin() + 11026, output.end());
    };
    // About 232.8 levels for each unit of amplitude.
    const double levels = (1 - 501 * 0.12 / (500 * 0.12 + 1)) * 16000 + 2;
    const Samples quantised = firstEchoAt(-1);
    // Silence would lie on any grid of levels, so the echo has to be loud for the loop below to
    // prove something.
    EXPECT_GT(rms(quantised), 0.25);
    for (const float sample : quantised)
        ASSERT_NEAR(sample * levels, std::round(sample * levels), 0.01);

    Samples held = firstEchoAt(1);
    // unique drops repeats of the sample before, so the length left is the number of holds: about
    // 609 in 11025 frames, or 18 frames each.
    EXPECT_NEAR(std::unique(held.begin(), held.end()) - held.begin(), 0.0552 * 11025, 2);
}

// A VST 3 host that passes no transport gives 1 bpm: "1/8" is 30 s then, and the store a hundred megabytes. What a
// block clears is bounded by what the line wrote since it was last clear: two heads, two vibrato lines and, in one
// mode, the right input's delay.
TEST(Delay, ParameterChangesActivationAndRestoresClearOnlyWhatWasWrittenAndAllocateNothing) {
    constexpr size_t kBlock = 512;
    constexpr size_t kBytesPerFrame = 5 * sizeof(float);
    constexpr size_t kFrameworkBytes = 64 << 10;  // its own delays and the limiter
    for (const Format format : {Format::Vst2, Format::Vst3}) {
        const auto plugin = Plugin::load(Suite::kRow.name, format);
        plugin->transport.tempo = 1;
        plugin->prepare(48000, kBlock);
        Stereo audio = stereoNoise(0.5f, kBlock);
        plugin->render(audio);  // the store grows for the tempo

        // Counting starts only after the store has grown, as that growth may allocate.
        const Suite::ModuleAllocationCounter allocations(plugin->module());
        Suite::ModuleClearingCounter clearing(plugin->module());
        size_t framesSinceReset = kBlock;
        const auto play = [&](const char* what, const auto& before) {
            before();
            clearing.takeBytes();  // of the host's thread; the block counts
            plugin->render(audio);
            // For the first change 512 frames have been written, so the limit is 512 * 20 + 65536
            // = 75776 bytes, far below the size of the store.
            EXPECT_LE(clearing.takeBytes(), kBytesPerFrame * framesSinceReset + kFrameworkBytes)
                << formatName(format) << ", " << what << " after " << framesSinceReset << " frames";
            framesSinceReset += kBlock;
        };
        for (int round = 0; round < 3; ++round) {
            for (const double shift : {1.0, 0.0, 0.75, 0.5, 0.2})
                play("Shift", [&] { plugin->automate("Shift", shift, 0); });
            for (const double press : {1.0, 1.0, 0.0}) {  // pressed, held, released
                play("Reset Feedback", [&] { plugin->automate("Reset Feedback", press, 0); });
                // A block with the button down is expected to leave the line empty, so the next
                // block may clear no more than kFrameworkBytes.
                if (press == 1.0)
                    framesSinceReset = 0;
            }
        }
        EXPECT_EQ(allocations.count(), 0) << formatName(format);

        for (int round = 0; round < 3; ++round)
            play("playing", [] {});
        play("activation", [&] { plugin->reset(); });
        // Activation empties the line. The three blocks that follow write 1536 frames, which the
        // block after the restore may clear.
        framesSinceReset = 0;
        for (int round = 0; round < 3; ++round)
            play("playing", [] {});
        play("restore", [&] { plugin->setState(plugin->state()); });
    }
}

}  // namespace

namespace {

TEST(Delay, ReportsATailAsLongAsItsEchoesRingAndEndlessWithoutLoss) {
    for (const Format format : {Format::Vst2, Format::Vst3}) {
        SCOPED_TRACE(formatName(format));
        const auto plugin = Suite::load({}, format);
        plugin->transport.tempo = 120;
        // At its defaults an eighth note, 11025 frames, between echoes that lose half each time: 20 of them to fall
        // 120 dB, about five seconds.
        const int64_t tail = Suite::reportedTail(*plugin);
        const auto ring = static_cast<int64_t>(Suite::measuredRing(*plugin, impulse(1.0f, 1), 7 * 44100));
        EXPECT_NEAR(static_cast<double>(ring), 20 * 11025, 11025);
        EXPECT_GE(tail, ring);
        // The tail may never fall short of the ring, but may exceed it by up to three echoes.
        EXPECT_LE(tail, ring + 3 * 11025);

        // A slower song holds the echoes apart for longer; the host's tempo arrives with the audio.
        plugin->transport.tempo = 60;
        plugin->render(Samples(512));
        EXPECT_NEAR(static_cast<double>(Suite::reportedTail(*plugin)), 2.0 * static_cast<double>(tail), 500.0);

        plugin->set("Feedback", 0.8f);
        const int64_t longer = Suite::reportedTail(*plugin);
        // At 0.8 an echo loses about 1.9 dB, so 120 dB take some 62 echoes of half a second, 31 s,
        // which fit in the 40 s measured.
        EXPECT_GE(longer, static_cast<int64_t>(Suite::measuredRing(*plugin, impulse(1.0f, 1), 40 * 44100)));
        EXPECT_GT(longer, 2 * tail);

        plugin->set("Feedback", 1.0f);
        // With a feedback of 1 the echoes lose nothing, so no finite length would be true.
        EXPECT_EQ(plugin->tail(), Plugin::kEndless);
        plugin->set("Reset Feedback", 1.0f);
        EXPECT_LT(Suite::reportedTail(*plugin), 1000) << "with the line emptied, only the input passes";
    }
}

}  // namespace
