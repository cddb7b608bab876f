/*
 * Plays impulses, noise and silence through the delay and checks mostly at which frame the first
 * sound comes out. The fixture owns one effect and a tempo that is handed over at each render, so
 * tests change either between calls and the line keeps its contents from one play to the next.
 * Measuring a first echo therefore begins with a reset. Expected frames are the delay in samples
 * plus one for the vibrato. Two further tests leave the fixture: one drives two bare delay lines
 * with the same random steps, the other checks the rate reduction alone.
 */
#include "effects/modulation/CFXDelay.h"
#include "framework/ParameterText.h"
#include "support/Noise.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using enum CFXDelay::Parameter;
using DSP::DELAY::DelayMode;

/// The first frame of sound, or -1.
int onset(const std::vector<float>& samples) {
    // The negated comparison lets a NaN count as sound, since it is not below the threshold;
    // silence checks then fail on it too.
    const auto first = std::ranges::find_if(samples, [](float x) { return !(std::abs(x) < 0.01f); });
    return first == samples.end() ? -1 : static_cast<int>(first - samples.begin());
}

// Different seeds keep left and right from being equal.
Stereo stereoNoise(int frames) {
    Stereo audio(frames);
    audio.left = makeNoise(frames, 1);
    audio.right = makeNoise(frames, 2);
    return audio;
}

/// Echoes only, the first after 11025 frames and one more for the vibrato.
struct Delay : testing::Test {
    Delay() {
        set(kMix, 1);
        // Set explicitly, as most expectations here assume this type until a test changes it.
        setMode(DelayMode::Stereo);
    }

    void set(CFXDelay::Parameter id, float value) { effect->getParameter(id)->setValue(value); }
    float get(CFXDelay::Parameter id) { return effect->getParameter(id)->getValue(); }
    void setMode(DelayMode mode) { set(kType, static_cast<float>(mode)); }
    Stereo play(const Stereo& input) { return render(*effect, input, {.tempo = tempo}); }

    /// Of an impulse into an empty line: left and right.
    std::pair<int, int> firstEchoes(int frames = 40000) {
        // Empties the line, or an echo from an earlier play could be taken for the first.
        effect->reset();
        const Stereo output = play(Stereo::impulse(frames, 1));
        return {onset(output.left), onset(output.right)};
    }

    std::unique_ptr<CFXDelay> effect = std::make_unique<CFXDelay>();
    float tempo = 120;
};

TEST_F(Delay, TheTimeThatWasSetLastDecidesWhetherItFollowsTheTempo) {
    set(kTime, 400);
    set(kShift, -1);
    tempo = 60;
    // The 400 ms are halved by the shift to 200 ms: 8820 frames at 44100 Hz plus one. The tempo of
    // 60 has no say, because the time was set last.
    EXPECT_EQ(firstEchoes().first, 8821);
    effect->setSampleRate(48000);
    // Still 200 ms, now 9600 frames plus one.
    EXPECT_EQ(firstEchoes().first, 9601);
    effect->loadState(effect->saveState());
    // Loading the state makes the division rule again: an eighth at 60 bpm is 500 ms, halved 250
    // ms, or 12000 frames at 48000 Hz plus one.
    EXPECT_EQ(firstEchoes().first, 12001);
}

TEST_F(Delay, KeepsTheLastUsableTempoAndTakesZeroForOne) {
    // At this low rate the longest echo, 7.5 seconds, takes 15000 frames and fits into the 40000
    // that firstEchoes plays.
    effect->setSampleRate(2000);
    set(kDivision, 0);
    // A 1/32 at 100 bpm lasts 75 ms, or 150 frames plus one. The next three tempos are unusable
    // and keep that, so the 100 must come first. Zero counts as 1 bpm: 7500 ms, or 15000 frames
    // plus one.
    const std::pair<float, int> steps[] = {{100, 151}, {-90, 151}, {NAN, 151}, {INFINITY, 151}, {0, 15001}};
    for (const auto& [bpm, echo] : steps) {
        tempo = bpm;
        EXPECT_EQ(firstEchoes().first, echo) << bpm;
    }
}

TEST_F(Delay, KeepsItsStoreWhenItCannotGrow) {
    for (const DelayMode mode : {DelayMode::PingPongStereo, DelayMode::Pattern}) {
        setMode(mode);
        // The previous mode left the tempo at 1e-20, so it has to be put back before the impulse
        // goes in.
        tempo = 120;
        play(Stereo::impulse(512, 1));
        // An eighth at this tempo would last about 3e24 ms, more than memory can hold. The impulse
        // already in the line must still be heard.
        tempo = 1e-20f;
        EXPECT_GE(onset(play(Stereo(100000)).left), 0);
    }
}

TEST_F(Delay, EchoesShorterThanTheBlockFollowTheirInput) {
    for (const DelayMode mode : {DelayMode::CrossOver, DelayMode::PingPong}) {
        setMode(mode);
        set(kTime, 1);
        // One block holds the input and both echoes. 1 ms is 44 frames: the right side answers at
        // 100 + 44 + 1 = 145 and the left one delay later, at 189.
        Stereo input(512);
        input.left[100] = 1;
        const Stereo output = play(input);
        EXPECT_EQ(onset(output.right), 145);
        EXPECT_EQ(onset(output.left), 189);
    }
}

TEST_F(Delay, PatternsFollowTheSampleRateAndAreNeverShorterThanASample) {
    setMode(DelayMode::Pattern);
    set(kDivision, 8);
    // Makes the pattern play once at the old rate, so that lengths left over from it would show
    // after the change to 48000 Hz.
    play(Stereo(1));
    effect->setSampleRate(48000);
    // Left comes after 250 ms, or 12000 frames plus one, and right 1 ms or 48 frames later.
    EXPECT_EQ(firstEchoes(), std::pair(12001, 12049));
    set(kShift, -1);
    // The shift takes both sides down to the shortest delay, one frame, and the vibrato adds its
    // own.
    EXPECT_EQ(firstEchoes(), std::pair(2, 2));
}

TEST_F(Delay, TheRightInputIsHeldBackNoLongerThanItsRing) {
    setMode(DelayMode::PingPongStereo);
    effect->setSampleRate(352800);
    set(kTime, 1000);
    // 1000 ms are 352800 frames here, and the vibrato's frame would make the echo land at 352801;
    // the limit brings it one frame earlier. The default 40000 frames would end long before it.
    EXPECT_EQ(firstEchoes(353000).second, 352800);
}

TEST_F(Delay, StaysBoundedAtAnyRate) {
    set(kFeedback, 1);
    set(kGhostQ, 1);
    set(kTime, 10);
    set(kHighPass, 10.5f);  // at the highest rate, too low for a filter in floats
    for (const float rate : {1234.57f, 8000.0f, 32000.0f, 1234567.0f}) {
        effect->setSampleRate(rate);
        effect->reset();
        // 10 ms at the highest rate are about 12346 frames, so it needs the longer noise for the
        // feedback to go round some 48 times.
        const Stereo output = play(stereoNoise(rate < 1e5f ? 20000 : 600000));
        // A NaN fails this too, as it is not <= 4.
        EXPECT_TRUE(std::ranges::all_of(output.left, [](float x) { return std::abs(x) <= 4; })) << rate;
        // A filter that has run away leaves a constant behind the bound.
        const auto [lowest, highest] = std::minmax_element(output.left.end() - 20, output.left.end());
        EXPECT_GT(*highest - *lowest, 0.01f) << rate;
    }
}

TEST_F(Delay, ARestingShiftLeavesTheEchoesAlone) {
    play(Stereo::impulse(5000, 1));
    set(kShift, 0);
    // The echo keeps its place at frame 11026, counted from the start of the first play, so 6026
    // frames into the second.
    EXPECT_EQ(onset(play(Stereo(10000)).left), 11026 - 5000);
}

TEST_F(Delay, ResetFeedbackBypassAndTypeEmptyTheLine) {
    const std::function<void()> actions[] = {
        [&] { set(kResetFeedback, 1), set(kResetFeedback, 0); },
        [&] { effect->setBypass(true), effect->setBypass(false); },
        [&] { setMode(DelayMode::PingPongStereo); },
    };
    for (const auto& action : actions) {
        // More than the 11026 frames to the first echo, so echoes are already sounding when the
        // action empties the line.
        play(stereoNoise(12000));
        action();
        EXPECT_EQ(onset(play(Stereo(30000)).right), -1) << &action - actions;
    }
    set(kResetFeedback, 1);
    EXPECT_EQ(play(Stereo(1, 0.5f)).left[0], 0.5f) << "the input stands in for the echoes";
    // What stands in is limited: 250 comes out as 100.
    EXPECT_EQ(play(Stereo(1, 250.0f)).right[0], 100);
}

TEST_F(Delay, TheCutOffThatMovesStopsShortOfTheOther) {
    set(kLowPass, 1200);
    set(kHighPass, 1000);
    // The moved one gives way and keeps a ratio of 1.3: 1000 Hz becomes about 923. Below, the
    // low-pass asks for 100 and stops at 500 * 1.3 = 650.
    EXPECT_FLOAT_EQ(get(kHighPass), 1200 / 1.3f);
    EXPECT_EQ(get(kLowPass), 1200);
    set(kHighPass, 500);
    set(kLowPass, 100);
    EXPECT_EQ(get(kLowPass), 650);
    EXPECT_EQ(get(kHighPass), 500);
}

TEST_F(Delay, ItsTailEndsAfterADelayOfSilence) {
    setMode(DelayMode::Pattern);
    // One frame short of the 250 ms delay of 11025 frames; the single frame after it completes the
    // silence.
    play(Stereo(11024));
    EXPECT_TRUE(effect->isTailActive());
    play(Stereo(1));
    EXPECT_FALSE(effect->isTailActive());
    play(Stereo(1, 1));
    EXPECT_TRUE(effect->isTailActive());
}

TEST_F(Delay, NamesAndTimesItsDivisions) {
    // The values run through six straight notes, six dotted and six triplets: 9 is 6 + 3, the
    // dotted quarter, 500 * 1.5 = 750 ms. 11.99 must round to 12, not be cut to 11. 18 is past the
    // end and gives an empty name and 100 ms.
    const std::tuple<float, const char*, float> divisions[] = {{0, "1/32", 62.5f},       {5, "1/1", 2000},
                                                               {9, "1/4D", 750},         {11.99f, "1/32T", 125 / 3.0f},
                                                               {15, "1/4T", 333.33334f}, {18, "", 100}};
    char text[kParameterTextSize];
    for (const auto& [value, name, ms] : divisions) {
        formatParameterValueText(effect->getParameter(kDivision), value, text, true, true, true);
        EXPECT_STREQ(text, name);
        EXPECT_FLOAT_EQ(libFX::delayDivisionMs(toWholeNumber(value), 120), ms);
    }
    formatParameterValueText(effect->getParameter(kType), 6, text, true, true, true);
    EXPECT_STREQ(text, "PingPong Stereo");
}

TEST_F(Delay, OtherThreadsMayResizeAndClearItWhileItPlays) {
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int i = 0; i < 200; ++i) {
            set(kDivision, static_cast<float>(i % 18));
            set(kType, static_cast<float>(i % 8));
            // The last round, i = 199, leaves the bypass off, so the echo measured after the join
            // is not bypassed.
            effect->setBypass(i % 5 == 0);
            std::this_thread::yield();
        }
        done = true;
    });
    while (!done)
        play(stereoNoise(512));
    host.join();
    setMode(DelayMode::Stereo);
    set(kDivision, 2);
    EXPECT_EQ(firstEchoes().first, 11026);
}

// Memory set aside only saves allocating: the echoes go wherever they went when the store grew, and come back where
// they came back after a reset.
TEST(MultimodeDelay, SoundsTheSameWithMemorySetAside) {
    using DSP::DELAY::CMultimodeDelay;
    const auto plain = std::make_unique<CMultimodeDelay>();
    const auto roomy = std::make_unique<CMultimodeDelay>();
    roomy->reserve(1 << 20);
    std::uint32_t dice = 7;
    // The mask works as a remainder only for powers of two, so sides must be one. The low eight
    // bits of the generator are shifted out.
    const auto roll = [&dice](std::uint32_t sides) {
        return (dice = dice * 1664525u + 1013904223u) >> 8 & (sides - 1);
    };

    Stereo input = stereoNoise(1 << 16);
    Stereo heard(256), heardWithRoom(256);
    for (int step = 0; step < 3000; ++step) {
        // The captures draw their values when the array is built, so both lines get the same ones
        // when a change is applied twice.
        const std::function<void(CMultimodeDelay&)> changes[] = {
            [&, mode = static_cast<DelayMode>(roll(8))](CMultimodeDelay& line) { line.setMode(mode); },
            [&, ms = 0.5f + static_cast<float>(roll(4096)) / 8](CMultimodeDelay& line) { line.setDelayTime(ms); },
            [&, pattern = static_cast<int>(roll(16)), unit = static_cast<int>(roll(4096))](CMultimodeDelay& line) {
                line.setPatternLengths(pattern, unit);
            },
            [&, bpm = 30.0f + static_cast<float>(roll(128))](CMultimodeDelay& line) { line.ensureTempoCapacity(bpm); },
            [](CMultimodeDelay& line) { line.reset(); },
        };
        // Five of the sixteen outcomes make a change; with the others the step just plays on.
        if (const auto change = roll(16); change < std::size(changes)) {
            changes[change](*plain);
            changes[change](*roomy);
        }
        const int frames = 1 + static_cast<int>(roll(256));
        const StereoBuffer in = input.view(static_cast<int>(roll(1 << 15)), frames);
        StereoBuffer out(heard.left.data(), heard.right.data(), frames);
        StereoBuffer outWithRoom(heardWithRoom.left.data(), heardWithRoom.right.data(), frames);
        plain->process(in, out, frames);
        roomy->process(in, outWithRoom, frames);
        // Frames past the played count hold what earlier steps left, which is equal on both sides,
        // so whole buffers can be compared.
        ASSERT_EQ(heard.left, heardWithRoom.left) << "step " << step;
        ASSERT_EQ(heard.right, heardWithRoom.right) << "step " << step;
    }
}

TEST(RateReduction, HoldsAndQuantises) {
    DSP::FX::CRateReduction stage;
    stage.setRate(0.4f);
    for (int i = 1; i <= 40; ++i) {
        float left = static_cast<float>(i), right = -left;
        stage.processSampleStereo(left, right);
        // The output holds its starting 0 for 18 frames, then takes a new input every 18: 19 at
        // frame 19 and 37 at frame 37.
        ASSERT_EQ(left, i < 19 ? 0 : i < 37 ? 19 : 37);
        ASSERT_EQ(right, -left);
    }
    stage.setRate(1);
    stage.setResolution(0);
    // Values are cut towards zero in steps of 0.5; rounding to the nearest would turn 0.4 into
    // 0.5.
    for (auto [sample, expected] : {std::pair{0.7f, 0.5f}, {-0.7f, -0.5f}, {0.4f, 0.0f}}) {
        stage.processSample(sample);
        EXPECT_EQ(sample, expected);
    }
}

}  // namespace
