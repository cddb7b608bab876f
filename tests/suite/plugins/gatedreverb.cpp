/*
 * Measures the gated reverb through its impulse response: when it sets in, which echoes it holds,
 * how it decays, and how damping, colour and mix shape it. Most tests load an instance with mix at
 * 1, so that only the reverb is heard, and pass it to reverbOfImpulse. The shortest note is used
 * wherever timing isn't the subject, which leaves most of the buffer to the tail. Expected
 * positions add the pre-delay in frames to the distance of the first echo. A last test holds the
 * reported tail against the measured one.
 */
#include "suite/ReverbMeasurements.h"
#include "suite/Row.h"

#include <gtest/gtest.h>

const Suite::Row Suite::kRow{
    .name = "YOX GatedReverb",
    .shownName = "YOX Gated Reverb",
    .uniqueId = "Dgrv",
    .parameters = {"Gated Rev.Time", "Gated Rev.Damp", "Gated Rev.Color", "Gated RevMix"},
    .convertsRate = true,
    .working = {{"Gated Rev.Time", 0}, {"Gated Rev.Damp", 0.5f}, {"Gated Rev.Color", 0.3f}, {"Gated RevMix", 0.8f}},
    .ringing = {{"Gated Rev.Time", 11}, {"Gated Rev.Damp", 0}, {"Gated RevMix", 1}},
};

namespace {

using namespace Host;

constexpr size_t kSecond = 44100;
const Setting kTimeOf32nd = {"GatedRevTime", 0};
// 56.25 ms are 2480.6 frames, and the fraction is dropped.
constexpr size_t k32ndAt120 = 2480;  // 0.9 * 62.5 ms

/// The pre-delay's line is one frame longer than it is set.
constexpr size_t kToFirstEcho = 1 + Suite::kCombTunings[0];

/// After the pre-delay has had time to follow the tempo.
Stereo reverbOfImpulse(Plugin& plugin) {
    // Tempo, rate and settings have to be in place before this call, because the silence rendered
    // next is what lets the pre-delay settle. The length of 1.5 seconds leaves room for the
    // longest pre-delay of one second and its first echoes.
    const auto frames = static_cast<size_t>(1.5 * plugin.sampleRate());
    plugin.render(Samples(4096));
    plugin.reset();
    return plugin.renderAligned(impulse(1.0f, frames));
}

size_t arrival(const Samples& reverb) {
    return firstAbove(reverb, Suite::kFirstEcho / 5);
}

TEST(GatedReverb, SetsInAfterNineTenthsOfTheNote) {
    struct Case {
        float note;
        const char* name;
        double tempo;
        // Nine tenths of the note in whole frames. At 97 bpm a dotted sixteenth lasts 232 ms, and
        // 0.9 of that is 9206 frames. A dotted quarter at 60 bpm would need 1.35 seconds and stops
        // at 44100 frames.
        size_t preDelay;
    };
    // The last one asks for more than the line's one second.
    for (const Case& c : {Case{2, "1/8", 120, 9922},
                          {11, "1/4T", 120, 13230},
                          {5, "1/16D", 97, 9206},
                          {8, "1/32T", 999, 198},
                          {7, "1/4D", 60, 44100}}) {
        const auto plugin = Suite::load({{"GatedRevTime", c.note}, {"ReverbMix", 1}});
        plugin->transport.tempo = c.tempo;
        const Stereo reverb = reverbOfImpulse(*plugin);
        EXPECT_EQ(plugin->text("Gated Rev.Time"), c.name);
        EXPECT_EQ(arrival(reverb.left), c.preDelay + kToFirstEcho) << c.name;
        // The right channel's delays are 23 frames longer than the left's.
        EXPECT_EQ(arrival(reverb.right), c.preDelay + kToFirstEcho + 23) << c.name;
    }
}

TEST(GatedReverb, KeepsItsTimingAtOtherRates) {
    for (const double rate : {22050.0, 48000.0, 192000.0}) {
        const auto plugin = Suite::load({kTimeOf32nd, {"ReverbMix", 1}});
        plugin->prepare(rate, 3);  // at the highest rate, some of these blocks yield no frame
        const Samples reverb = reverbOfImpulse(*plugin).left;
        // The threshold follows the peak, so the test doesn't depend on the echo having the same
        // height at each rate. The time allowed for error, 0.4 ms, is about 18 frames at 44100.
        EXPECT_NEAR(firstAbove(reverb, peak(reverb) / 5) / rate, (k32ndAt120 + kToFirstEcho) / 44100.0, 4e-4) << rate;
    }
}

TEST(GatedReverb, EchoesComeFromEachCombAndAllPass) {
    const auto plugin = Suite::load({kTimeOf32nd, {"ReverbMix", 1}});
    const Samples reverb = reverbOfImpulse(*plugin).left;
    // Counts from the frame at which the impulse leaves the pre-delay, in units of the first echo.
    // An echo at full height thus reads 1, and an inverted one -1.
    const auto echoAt = [&](int delay) { return reverb[k32ndAt120 + 1 + delay] / Suite::kFirstEcho; };
    EXPECT_NEAR(echoAt(1116), 1.0f, 1e-3f);
    // The all-pass of 441 frames cancels the comb of 1557.
    for (const int comb : Suite::kCombTunings)
        EXPECT_NEAR(echoAt(comb), comb == 1557 ? 0.0f : 1.0f, 0.2f) << comb;
    // The all-pass of 441 is left out, as its echo falls together with that of a comb: 1116 + 441
    // = 1557.
    for (const int allpass : {225, 341, 556})
        EXPECT_NEAR(echoAt(1116 + allpass), -1.0f, 0.2f) << allpass;
}

TEST(GatedReverb, DecaysAtItsFixedFeedback) {
    const Samples reverb = reverbOfImpulse(*Suite::load({kTimeOf32nd, {"ReverbDamp", 0}, {"ReverbMix", 1}})).left;
    EXPECT_NEAR(Suite::measuredFall(reverb, k32ndAt120 + 11025, k32ndAt120 + 33075),
                Suite::expectedFall(0.644, 0, 11025, 33075), 2.0);
}

TEST(GatedReverb, DampDullsTheTailAndColorThinsIt) {
    const auto levelAt = [](double frequency, float damp, float color) {
        const auto plugin = Suite::load({kTimeOf32nd, {"ReverbDamp", damp}, {"HPFilter", color}, {"ReverbMix", 1}});
        // Only the second half is measured, after the reverb has had half a second to build up.
        return rms(Signal(plugin->render(sine(frequency, 0.1f, kSecond)).left).last(kSecond / 2));
    };
    // A coefficient of 0.25 makes the high-pass 0.75 (z - 1) / (z - 0.75).
    const std::complex<double> z = std::polar(1.0, 2 * M_PI * 100 / 44100);
    // Dividing by the level without colour removes the reverb's own response at 100 Hz and leaves
    // the high-pass, which lets through about 0.043 there.
    EXPECT_NEAR(levelAt(100, 0, 0.5f) / levelAt(100, 0, 0), std::abs(0.75 * (z - 1.0) / (z - 0.75)), 1e-3);
    EXPECT_LT(levelAt(1000, 0, 1), 1e-6);

    const auto lateLevel = [](float damp) {
        const auto plugin = Suite::load({kTimeOf32nd, {"ReverbDamp", damp}, {"ReverbMix", 1}});
        return rms(Signal(reverbOfImpulse(*plugin).left).subspan(kSecond / 2, kSecond / 4));
    };
    EXPECT_LT(lateLevel(1), 0.2 * lateLevel(0));
}

TEST(GatedReverb, BothSignalsAreAtFullLevelInTheMiddleOfTheMix) {
    // The dry level is 2 * (1 - mix) and the wet one 2 * mix, each held at 1. At 0.3 that gives 1
    // and 0.6, at 0.9 it gives 0.2 and 1.
    for (const auto& [mix, dry, wet] :
         {std::tuple{0.0f, 1.0f, 0.0f}, {0.3f, 1.0f, 0.6f}, {0.5f, 1.0f, 1.0f}, {0.9f, 0.2f, 1.0f}}) {
        // The dry impulse stands alone in frame 0, since the reverb arrives only after the
        // pre-delay and the first comb.
        const Samples output = reverbOfImpulse(*Suite::load({kTimeOf32nd, {"ReverbMix", mix}})).left;
        EXPECT_NEAR(output[0], dry, 1e-6f);
        EXPECT_NEAR(output[k32ndAt120 + kToFirstEcho] / Suite::kFirstEcho, wet, 1e-3f);
    }
}

TEST(GatedReverb, ReportsATailThatCoversItsReverbAtAnyRateAndNote) {
    for (const Format format : {Format::Vst2, Format::Vst3}) {
        SCOPED_TRACE(formatName(format));
        const auto plugin = Suite::load({}, format);
        const int64_t atDefaultRate = Suite::reportedTail(*plugin);

        plugin->prepare(96000);
        const int64_t tail = Suite::reportedTail(*plugin);
        const auto ring =
            static_cast<int64_t>(Suite::measuredRing(*plugin, stereoNoise(0.7f, 96000), static_cast<size_t>(tail)));
        EXPECT_GE(tail, ring);
        // The upper bound keeps a needlessly long tail from passing.
        EXPECT_LE(tail, 2 * ring);
        // The same time, but for the latency, which is that of a look-ahead and converters at each rate.
        EXPECT_NEAR(static_cast<double>(tail - plugin->latency()),
                    static_cast<double>(atDefaultRate - Suite::kRow.latency) * 96000 / 44100, 2.0);

        // A quarter note instead of an eighth sets in 0.9 of an eighth, at 120 bpm 225 ms, later.
        plugin->set("Gated Rev.Time", 3);
        EXPECT_NEAR(static_cast<double>(Suite::reportedTail(*plugin) - tail), 0.225 * 96000, 3.0);
    }
}

}  // namespace
