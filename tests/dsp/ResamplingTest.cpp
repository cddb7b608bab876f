/*
 * Tests the conversion between host sample rates and a fixed 44.1 kHz, from the bare converter up
 * to the adapter that runs an engine between two conversions, and a separate linear resampler. The
 * inputs are sines, constants and impulses whose converted values can be worked out by hand, so
 * the expectations are formulas rather than recorded output. Delay is part of what is checked:
 * each position expected of the converter or adapter includes the samples by which the signal
 * comes late.
 */
#include "dsp/CSampleRateConvert_32.h"
#include "dsp/CSimpleResampler.h"
#include "dsp/FixedRateAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Floats = std::vector<float>;

// Rates and block sizes come before activate(), because a converter activated without buffers
// merely copies. A refused block size is reported but does not stop the test.
CSampleRateConvert_32 makeConverter(float from, float to, int maxIn, int maxOut) {
    CSampleRateConvert_32 converter;
    converter.setInputRate(from);
    converter.setOutputRate(to);
    EXPECT_TRUE(converter.setBlockSizes(maxIn, maxOut));
    converter.activate();
    return converter;
}

double sineAt(double sample, double hertz, double rate) {
    return std::sin(2 * std::numbers::pi * hertz * sample / rate);
}

Floats makeSine(int n, double hertz, double rate) {
    Floats samples(n);
    for (int i = 0; i < n; ++i)
        samples[i] = static_cast<float>(sineAt(i, hertz, rate));
    return samples;
}

// Output i stands for input position i * 0.91875 - 2, so output 4 lies at 1.675. The check starts
// there because earlier outputs can still touch the silence before the sine. With 100 announced, a
// block of 441 is far larger than promised and must give the same result.
TEST(SampleRateConverter, UpsamplesTwoInputSamplesLateEvenInBlocksAboveTheAnnouncedSize) {
    for (int announced : {441, 100}) {
        auto converter = makeConverter(44100, 48000, announced, 512);
        const Floats in = makeSine(882, 500, 44100);
        Floats out(959);
        ASSERT_EQ(converter.convert(in.data(), out.data(), 441), 479);
        ASSERT_EQ(converter.convert(&in[441], &out[479], 441), 480);
        for (int i = 4; i < 959; ++i)
            ASSERT_NEAR(out[i], sineAt(i * 44100.0 / 48000 - 2, 500, 44100), 1e-5) << i;
    }
}

TEST(SampleRateConverter, FiltersBeforeDownsampling) {
    auto converter = makeConverter(88200, 44100, 4000, 2000);
    Floats out(2001);
    // Without the filter, 40 kHz would fold down to 44.1 - 40 = 4.1 kHz at full strength.
    const int count = converter.convert(makeSine(4000, 40000, 88200).data(), out.data(), 4000);
    double squares = 0.0;
    for (int i = count - 1000; i < count; ++i)
        squares += out[i] * out[i];
    const double ratio = std::tan(std::numbers::pi * 40000 / 88200);  // the cut-off prewarps to 1
    // The squares of 1000 samples of a sine add up to about 500 times its squared amplitude, hence
    // the 500. The ratio is about 6.8, which makes the expected amplitude about 0.022.
    EXPECT_NEAR(std::sqrt(squares / 500), 1 / std::hypot(1 - ratio * ratio, 0.8 * ratio), 1e-4);
}

TEST(SampleRateConverter, RoundTripIsSeamlessWhateverTheBlocks) {
    for (float rate : {8000.0f, 48000.0f, 96000.0f, 384000.0f}) {
        auto inwards = makeConverter(rate, 44100, 64, 400), outwards = makeConverter(44100, rate, 400, 64);
        const Floats in = makeSine(20000, rate / 2000, rate);
        Floats inner(400), out(in.size());
        // The block length runs through 0, 7, 14 up to 63, then 5, 12 and so on, so it includes
        // empty blocks and stays within the announced 64. The step adds the old n to the position
        // before it computes the new one; the other way round, samples would be skipped.
        for (int at = 0, block = 0, n = 0; at + n < std::ssize(in); at += n, n = ++block * 7 % 65)
            outwards.convertBuffered(inner.data(), &out[at], inwards.convert(&in[at], inner.data(), n), n);

        // A lost or repeated sample would show as a kink of about 0.003.
        for (int i = 200; i < 19900; ++i)
            ASSERT_NEAR(out[i + 1] - out[i], out[i] - out[i - 1], 1e-4) << rate << " Hz, sample " << i;
        EXPECT_NEAR(*std::max_element(out.begin(), out.end()), 1.0, 1e-3);
    }
}

TEST(SampleRateConverter, BufferedFormLeadsWithSilenceAgainAfterAReset) {
    auto converter = makeConverter(22050, 44100, 16, 32);
    const Floats ones(16, 1.0f);
    // The reset runs in the loop's step, so the second pass starts with a converter that has just
    // been fed ones and must still lead with silence.
    for (int pass = 0; pass < 2; ++pass, converter.reset()) {
        Floats out(32);
        converter.convertBuffered(ones.data(), out.data(), 16, 32);
        // Five samples of lead, then two input samples of history; the second pass starts half a sample earlier.
        EXPECT_EQ(Floats(out.begin(), out.begin() + 6), Floats(6));
        EXPECT_EQ(out[8 + pass], 0.5f);
    }
}

TEST(SampleRateConverter, CopiesUnlessActiveBetweenDifferentRates) {
    CSampleRateConvert_32 converters[] = {makeConverter(48000, 48000, 3, 3), makeConverter(48000, 44100, 3, 3), {}};
    // A new rate after activation has to bring the converter back to copying until it is activated
    // again.
    converters[1].setInputRate(96000);
    converters[2].setInputRate(96000);
    converters[2].activate();  // has no buffers yet
    const Floats in{1, 2, 3};
    for (auto& converter : converters) {
        Floats plain(3), buffered(3);
        EXPECT_EQ(converter.convert(in.data(), plain.data(), 3), 3);
        converter.convertBuffered(in.data(), buffered.data(), 3, 3);
        EXPECT_EQ(plain, in);
        EXPECT_EQ(buffered, in);
    }
}

TEST(FixedRateAdapter, ReportsHowLateTheSignalComesOut) {
    // The ring's lead of u + 1 host frames, two frames of history at each rate, and at 48 and 96 kHz the delay of the
    // low-pass before the engine (0.05 and 0.45 frames), at 22050 Hz that of the one behind it (0.4 engine frames).
    constexpr std::pair<float, int> kRates[] = {{44100, 0}, {48000, 9}, {96000, 16}, {22050, 6}};
    for (const auto& [rate, frames] : kRates) {
        FixedRateAdapter adapter;
        adapter.setHostRate(rate);
        ASSERT_TRUE(adapter.setBlockSize(256));
        EXPECT_EQ(adapter.getDelayFrames(), frames) << rate << " Hz";

        // Where an impulse comes out, at several phases between the two rates: the centre of its mass.
        for (int at = 1000; at < 1008; ++at) {
            Floats left(4096), right(4096);
            left[at] = right[at] = 1.0f;
            for (int start = 0; start < 4096; start += 256) {
                StereoBuffer block(&left[start], &right[start], 256);
                // Input and output are the same block, so the adapter must cope with working in
                // place.
                adapter.process(block, block, 256,
                                [](const StereoBuffer& in, StereoBuffer& out, int n) { out.copyChannelsFrom(in, n); });
            }
            double mass = 0.0, moment = 0.0;
            for (int i = 0; i < 4096; ++i) {
                mass += left[i];
                moment += left[i] * (i - at);
            }
            // The impulse is spread over several frames, so its centre need not be whole. The
            // reported delay is a whole number, hence the tolerance of half a frame.
            EXPECT_NEAR(moment / mass, frames, 0.5) << rate << " Hz, impulse at " << at;
        }
    }
}

TEST(SimpleResampler, InterpolatesAndHoldsTheLastSample) {
    const std::pair<Floats, Floats> cases[] = {
        {{0, 1, 2, 3}, {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3}}, {{5, 1, 6, 1}, {5, 6}}, {{}, {0, 0}}, {{1}, {}}};
    for (const auto& [in, expected] : cases) {
        // The 9s show that silence is really written for an empty input. Four samples into eight
        // give steps of 0.5, and the last position, 3.5, has no right neighbour and holds the 3.
        Floats out(expected.size(), 9.0f);
        DSP::Resample::CSimpleResampler{}.resample(in.data(), static_cast<int>(in.size()), out.data(),
                                                   static_cast<int>(out.size()));
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
