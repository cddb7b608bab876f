/*
 * Measures each filter by its impulse response: an impulse goes through, and the gain at a chosen
 * frequency is read from the output by a Fourier sum. Most designs are checked at DC, at their
 * corner and at half the sample rate, where the analog formulas give simple numbers. Other tests
 * cover held frequencies, the crossfade between settings and the decay to zero.
 */
#include "dsp/CBiQuad_32.h"
#include "dsp/StereoBiquad.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace {

using Floats = std::vector<float>;
using enum StereoBiquad::Type;

constexpr int kRate = 48000;

Floats impulse() {
    Floats samples(4096);
    samples[0] = 1.0f;
    return samples;
}

// One term of a discrete Fourier transform. The answer is right only if the response has died away
// within the samples given.
double gainAt(const Floats& response, double hertz) {
    std::complex<double> sum;
    for (std::size_t t = 0; t < response.size(); ++t)
        sum += std::polar(1.0, -2 * std::numbers::pi * hertz * t / kRate) * double{response[t]};
    return std::abs(sum);
}

// The filter is taken by value, so measuring leaves the caller's history untouched and the next
// response doesn't start from this one's tail.
Floats responseOf(StereoBiquad filter) {
    Floats samples = impulse();
    for (float& x : samples)
        x = filter.process(filter.left, x, 1e-24f);
    return samples;
}

Floats responseOf(CBiQuad_32 filter) {
    Floats samples = impulse();
    filter.process(samples.data(), samples.data(), 0);  // ends the crossfade
    filter.process(samples.data(), samples.data(), static_cast<int>(samples.size()));
    return samples;
}

void expectGains(const Floats& response, double atDc, double at1000Hz, double atNyquist) {
    EXPECT_NEAR(gainAt(response, 0), atDc, 1e-3);
    EXPECT_NEAR(gainAt(response, 1000), at1000Hz, 1e-3);
    EXPECT_NEAR(gainAt(response, kRate / 2), atNyquist, 1e-3);
}

const float kTimesFourDb = 20 * std::log10(4.0f);

TEST(StereoBiquad, EachTypeHasTheGainsOfItsAnalogPrototype) {
    // With a Q of 3 the low, high and skirt band passes reach 3 at 1000 Hz. With a gain of 4 the
    // peak reaches 4 there, and the shelves stand at their midpoint, sqrt(4) = 2.
    const struct {
        StereoBiquad::Type type;
        double dc, centre, nyquist;
    } cases[] = {{LowPass, 1, 3, 0},  {HighPass, 0, 3, 1}, {BandPassSkirt, 0, 3, 0},
                 {BandPass, 0, 1, 0}, {Notch, 1, 0, 1},    {AllPass, 1, 1, 1},
                 {Peak, 1, 4, 1},     {LowShelf, 4, 2, 1}, {HighShelf, 1, 2, 4}};
    StereoBiquad filter;
    filter.design(LowPass, 1000, 1, 0, false);
    filter.setSampleRate(kRate);
    filter.setQ(3);
    filter.setGain(kTimesFourDb);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        filter.setType(c.type);
        expectGains(responseOf(filter), c.dc, c.centre, c.nyquist);
    }
}

TEST(StereoBiquad, BandwidthIsInOctavesBetweenTheHalfGainPointsButNotForShelves) {
    StereoBiquad filter;
    filter.setSampleRate(kRate);
    filter.design(Peak, 1000, 1, kTimesFourDb, true);
    // One octave about 1000 Hz runs from 707 to 1414 Hz. Half the gain is meant in decibels: half
    // of 12.04 dB is a factor of 2.
    for (double edge : {1000 / std::sqrt(2.0), 1000 * std::sqrt(2.0)})
        EXPECT_NEAR(gainAt(responseOf(filter), edge), 2.0, 0.005);

    filter.setType(LowShelf);
    const Floats shelf = responseOf(filter);
    filter.setBandwidthMode(false);
    EXPECT_EQ(responseOf(filter), shelf);
}

TEST(StereoBiquad, FrequencyIsHeldToAStableRange) {
    const struct {
        int rate;
        float asked;
        double designed;
    } cases[] = {{8000, 2, 5}, {96000, 30000, 22000}, {32000, 20000, 0.499 * 32000}};
    for (const auto& c : cases) {
        StereoBiquad filter;
        filter.setSampleRate(c.rate);
        filter.design(LowPass, c.asked, 0.7f, 0, false);
        // a2 depends on the frequency through alpha = sin(w) / 2Q, here with Q = 0.7, so it
        // reveals the frequency really used. The upper limit is the lower of 22000 Hz and 0.499 of
        // the rate: 15968 Hz at 32000.
        const double w = 2 * std::numbers::pi * c.designed / c.rate, alpha = std::sin(w) / 1.4;
        EXPECT_NEAR(filter.a2, (1 - alpha) / (1 + alpha), 1e-6) << c.asked;
    }
}

TEST(StereoBiquad, StaysSilentUntilItsSettingsDescribeAFilter) {
    StereoBiquad filter;
    filter.setSampleRate(kRate);
    EXPECT_EQ(filter.process(filter.left, 1.0f, 0.0f), 0.0f);
}

TEST(CBiQuad_32, DesignsHaveTheGainsOfTheirAnalogPrototypes) {
    CBiQuad_32 filter;
    EXPECT_EQ(responseOf(filter), impulse());
    filter.setSampleRate(kRate);
    // The second argument is damping rather than Q: 0.8 gives 1 / 0.8 = 1.25 at the corner.
    filter.setLowpass(1000, 0.8f);
    expectGains(responseOf(filter), 1, 1 / 0.8, 0);
    filter.setHighpass(1000, 0.5f);
    expectGains(responseOf(filter), 0, 2, 1);

    // A first-order shelf (1 + 4s) / (1 + s) at s = j gives sqrt(17 / 2) = 2.92, not the midpoint
    // of 2. A cut is its exact inverse.
    const double atCorner = std::sqrt((4 * 4 + 1) / 2.0);
    filter.setHighShelf(1000, kTimesFourDb);
    expectGains(responseOf(filter), 1, atCorner, 4);
    filter.setHighShelf(1000, -kTimesFourDb);
    expectGains(responseOf(filter), 1, 1 / atCorner, 0.25);

    filter.setLowpass(kRate, 0.8f);
    EXPECT_NEAR(gainAt(responseOf(filter), 1000), 1, 1e-3);
}

TEST(CBiQuad_32, CrossfadesFromTheFilterLastHeardWithinOneBlock) {
    for (int n : {8, 25, 64}) {
        CBiQuad_32 filter;
        // The 7 is replaced before any audio runs, so the fade starts from the initial gain of 1.
        // Ten samples keep the old filter, then a line leads to the new one by sample 40 or the
        // block's end: in a block of 25, sample 20 is 1 + 2 * 10 / 15 = 2.33.
        filter.setCoefficients(7, 0, 0, 0, 0);
        filter.setCoefficients(3, 0, 0, 0, 0);
        Floats x(n + 1, 1.0f);
        filter.process(x.data(), x.data(), n);
        filter.process(&x[n], &x[n], 1);
        const int end = std::min(n, 40);
        for (int i = 0; i <= n; ++i)
            EXPECT_NEAR(x[i], i >= end ? 3.0 : i < 10 ? 1.0 : 1 + 2.0 * (i - 10) / (end - 10), 1e-6) << n << ", " << i;
    }
}

TEST(CBiQuad_32, DecaysToTrueSilenceInShortBlocks) {
    CBiQuad_32 filter;
    filter.setSampleRate(kRate);
    filter.setLowpass(22050, 0.8f);
    Floats x = impulse();
    for (std::size_t i = 0; i < x.size(); i += 64)
        filter.process(&x[i], &x[i], 64);
    // The comparison is with exact zeros, so a tail that lingers at some tiny value fails.
    EXPECT_EQ(Floats(x.end() - 64, x.end()), Floats(64));
}

}  // namespace
