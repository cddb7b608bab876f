/*
 * Checks delay lines against the plain definition of a delay, output i being input i minus the
 * length, and note lengths against tempo arithmetic. Noise goes in, so a read from the wrong place
 * shows up as a wrong value. The simple and interpolated delays are each fed both singly and in
 * blocks, and the results have to agree.
 */
#include "dsp/CSimpleStereoDelay.h"
#include "dsp/InterpolatedDelay.h"
#include "dsp/NoteLength.h"
#include "dsp/cwaveguide.h"
#include "support/Noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace DSP::DELAY;
using Floats = std::vector<float>;

float sampleAt(const Floats& signal, int i) {
    return i < 0 ? 0.0f : signal[i];
}

// The first five samples are written without output, so the checks start after them. The rest pass
// through single, block and in-place calls in turn, each carrying on from the state the last one
// left.
TEST(SimpleDelay, DelaysByItsLengthHoweverItIsFed) {
    const Floats in = makeNoise(300);
    for (int length : {0, 1, 3, 40}) {
        CSimpleMonoDelay delay;
        delay.setDelayLength(length);
        Floats out = in;
        delay.write(in.data(), 5);
        for (int i = 5; i < 100; ++i)
            out[i] = delay.processOne(in[i]);
        delay.processBlock(&in[100], &out[100], 7);
        delay.processInPlace(&out[107], 193);
        for (int i = 5; i < 300; ++i)
            ASSERT_EQ(out[i], sampleAt(in, i - length)) << "length " << length << ", sample " << i;
    }
}

TEST(SimpleDelay, LengthsFollowTimeAndRate) {
    CSimpleMonoDelay mono;
    mono.setDelayMs(10);
    // 10 ms at 44100 Hz is 441 samples; the mono delay adds one, and a later change of rate leaves
    // its length alone.
    EXPECT_EQ(mono.getDelayLength(), 442);
    EXPECT_EQ(mono.getDelayMs(), 10);
    mono.setSampleRate(0);
    mono.setSampleRate(48000);
    EXPECT_EQ(mono.getDelayLength(), 442);

    CSimpleStereoDelay stereo;
    stereo.setDelayMs(10);
    EXPECT_EQ(stereo.getDelayLength(), 441);
    stereo.setDelayLength(89);
    stereo.setSampleRate(96000);
    // The stereo length does follow the rate: 89 * 96000 / 44100 = 193.7, cut to 193.
    EXPECT_EQ(stereo.getDelayLength(), 193);
}

TEST(SimpleDelay, ShorteningKeepsTheContentWhileGrowingAndClearingLoseIt) {
    const auto outputAfter = [](auto change) {
        CSimpleStereoDelay delay;
        delay.setDelayLength(4);
        Floats left{1, 2, 3, 4}, right{5, 6, 7, 8};
        StereoBuffer pair(left.data(), right.data(), 4);
        delay.process(pair, pair, 4);
        change(delay);
        delay.processSample(&left[0], &right[0]);
        return Floats{left[0], right[0]};
    };
    // The line has just taken in 1 to 4 on the left, so at a length of 2 the next output is 3.
    EXPECT_EQ(outputAfter([](auto& delay) { delay.setDelayLength(2); }), (Floats{3, 7}));
    EXPECT_EQ(outputAfter([](auto& delay) { delay.setDelayLength(5); }), (Floats{0, 0}));
    EXPECT_EQ(outputAfter([](auto& delay) { delay.clear(); }), (Floats{0, 0}));
}

TEST(SimpleDelay, ForgetsANan) {
    CSimpleMonoDelay delay;
    delay.setDelayLength(1);
    Floats x{NAN, 1, 2, 3};
    delay.processInPlace(x.data(), 4);
    EXPECT_EQ(x[3], 2.0f);
}

TEST(InterpolatedDelay, IsOneSampleLongerThanAskedAndHeldToItsLine) {
    constexpr int kLength = 16;
    // The true delay is one more than asked, held to 1..16: 1.25 becomes 2.25, 15.5 would be 16.5
    // and is cut to 16, and NaN counts as the shortest.
    const std::pair<float, float> askedAndTrue[] = {{0, 1},   {1.25f, 2.25f}, {15, 16}, {15.5f, 16},
                                                    {16, 16}, {9600, 16},     {-3, 1},  {NAN, 1}};
    const Floats in = makeNoise(80);
    for (const auto& [asked, delay] : askedAndTrue) {
        Floats left = in, right = in;
        InterpolatedStereoDelay line(kLength);
        line.process(left.data(), right.data(), left.data(), right.data(), asked, 2, 80);
        FloatRingBuffer ring(kLength);
        const int whole = static_cast<int>(delay);
        for (int i = 0; i < 80; ++i) {
            ASSERT_EQ(ring.readThenWrite(asked, in[i]), left[i]);
            // A delay of 16 also reads in[i - 17], which this skip keeps inside the input. The
            // ring must still be fed on skipped samples to stay in step, so its check comes first.
            if (i <= kLength + 1)
                continue;  // the first turn also passes through the guard element
            ASSERT_NEAR(left[i], std::lerp(in[i - whole], in[i - whole - 1], delay - whole), 1e-6)
                << asked << ", " << i;
            ASSERT_EQ(right[i], in[i - 3]);
        }
    }
}

TEST(InterpolatedDelay, BlocksGiveExactlyWhatSingleSamplesDo) {
    const Floats input = makeNoise(2000);
    // The shortest delay reads samples written earlier in the same block, 298.9 reaches almost
    // right round the line, and 400 lies beyond its end.
    for (const float delay : {0.3f, 1.0f, 2.7183f, 41.123f, 298.9f, 400.0f}) {
        FloatRingBuffer single(300);
        Floats expected;
        for (const float sample : input)
            expected.push_back(single.readThenWrite(delay, sample));

        InterpolatedMonoDelay blockwise(300);
        Floats audio = input;
        for (int start = 0; start < 2000; start += 125)
            blockwise.process(&audio[start], &audio[start], delay, 125);
        EXPECT_EQ(audio, expected) << delay;
    }
}

TEST(Waveguide, WrapsAndClears) {
    cwaveguide line(3);
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f})
        line.write(x);
    // The fourth write wraps onto the first element. The zeros at either end are guards outside
    // the three and must stay untouched.
    EXPECT_EQ(Floats(line.start() - 1, line.start() + 4), (Floats{0, 4, 2, 3, 0}));
    EXPECT_EQ(line.position(), 1);
    line.clear();
    EXPECT_EQ(Floats(line.start(), line.start() + 3), Floats(3));
    EXPECT_EQ(line.position(), 0);
}

TEST(NoteLength, FollowsTheTempo) {
    for (int code = kLongestNote; code <= kShortestNote; ++code) {
        // Code 3 is the whole note: 16000 / 8 = 2000 ms at 120 beats a minute. Each further code
        // halves it.
        EXPECT_EQ(noteLengthToMs(120, code), std::ldexp(16000.0f, -code));
        EXPECT_EQ(noteLengthName(code),
                  code < 3 ? std::to_string(8 >> code) + "/1" : "1/" + std::to_string(1 << (code - 3)));
    }
    for (int unknown : {0, 12}) {
        EXPECT_EQ(noteLengthToMs(120, unknown), 2000.0f);
        EXPECT_STREQ(noteLengthName(unknown), "");
    }
    EXPECT_EQ(noteLengthSamples(120, kNote1_1, 44100), 88200);
    EXPECT_EQ(noteLengthSamples(0, kNote1_1, 44100), 0);
    EXPECT_EQ(noteLengthSamples(NAN, kNote1_1, 44100), 0);
}

}  // namespace
