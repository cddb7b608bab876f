/*
 * Checks the equalizer's sound against a formula of its own, then the drawn curve against the
 * sound. Bands are turned into settings, the plug-in renders an impulse, and the level of that
 * response at chosen frequencies is compared with the sum of what each band should do. The curve
 * test measures the sound in the same way and looks for the matching row of pixels in a
 * screenshot. A last test renders two equal instances side by side to show that saving the state
 * changes nothing.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX Equalizer",
    .uniqueId = "Deql",
    .parameters = {"EQ1 Freq", "EQ1 Gain", "EQ1 Q", "EQ2 Freq", "EQ2 Gain", "EQ2 Q", "EQ3 Freq", "EQ3 Gain", "EQ3 Q",
                   "EQ4 Freq", "EQ4 Gain", "EQ4 Q"},
    .working = {{"EQ1_Type", 4}, {"EQ2 Gain", 9}, {"EQ3 Gain", -12}, {"EQ4_Type", 2}, {"EQ4 Gain", 6}},
    .ringing = {{"EQ1 Freq", 20}, {"EQ1 Gain", 15}, {"EQ1 Q", 1}},
};

namespace {

// The order counts twice: the number is sent to the plug-in as the band's type, and it picks the
// entry of responses in expectedDb.
enum Type { kPeak, kLowShelf, kHighShelf, kLowPass, kHighPass };

struct Band {
    Type type;
    float hertz, gainDb, q;
};

/// From the analog prototypes and the bilinear transform's warping, not from coefficients.
double expectedDb(const Band& band, double hertz, double rate) {
    // The band's frequency stops 50 Hz below half the rate, so 18000 Hz at a rate of 32000 is
    // treated as 15950.
    const double w0 = 2 * std::numbers::pi * std::min<double>(band.hertz, rate / 2 - 50) / rate;
    // Scaled so that s is exactly i at the band's own frequency. The measured frequency has to
    // stay below half the rate, where the tangent has its pole.
    const std::complex<double> s(0, std::tan(std::numbers::pi * hertz / rate) / std::tan(w0 / 2));
    const double q = 4 * band.q + 0.1;
    // The square root of the linear gain. At its centre, s = i, the bell reduces to bell * a over
    // bell / a, which is a * a, the full gain in decibels.
    const double a = std::pow(10, band.gainDb / 40);
    // Here q acts as a bandwidth in octaves, so a larger one widens the bell, while in the two
    // pass filters it raises the resonance.
    const auto bell = 2 * std::sinh(std::numbers::ln2 / 2 * q * w0 / std::sin(w0)) * s;
    const auto slope = std::sqrt(a) / q * s;
    const std::complex<double> responses[] = {
        (s * s + bell * a + 1.0) / (s * s + bell / a + 1.0),
        a * (s * s + slope + a) / (a * s * s + slope + 1.0),
        a * (a * s * s + slope + 1.0) / (s * s + slope + a),
        1.0 / (s * s + s / q + 1.0),
        s * s / (s * s + s / q + 1.0),
    };
    return Host::toDecibels(std::abs(responses[band.type]));
}

/// The bands that are not listed are off.
std::unique_ptr<Host::Plugin> loadBands(const std::vector<Band>& bands) {
    std::vector<Host::Setting> settings;
    for (size_t i = 0; i < 4; ++i) {
        const std::string id = "EQ" + std::to_string(i + 1) + "_";
        // Bands past the end of the list are switched off explicitly, so the plug-in's defaults
        // don't matter. A fifth band in the list would be ignored.
        settings.push_back({id + "Enable", i < bands.size() ? 1.0f : 0.0f});
        if (i < bands.size())
            settings.insert(settings.end(), {{id + "Type", static_cast<float>(bands[i].type)},
                                             {id + "Freq", bands[i].hertz},
                                             {id + "Gain", bands[i].gainDb},
                                             {id + "Q", bands[i].q}});
    }
    return Suite::load(settings);
}

const std::vector<Band> kFourBands{
    {kHighPass, 120, 0, 0.4f}, {kPeak, 700, -11, 0.1f}, {kLowShelf, 2000, 4, 0.15f}, {kHighShelf, 9000, 8, 0.3f}};

TEST(Equalizer, RespondsAsItsFormulasSay) {
    const struct {
        double rate;
        std::vector<Band> bands;
    } cases[] = {
        {44100, {{kPeak, 1000, 15, 0}}},
        {44100, {{kPeak, 12000, -15, 1}}},
        {44100, {{kLowShelf, 220, -9, 0.6f}}},
        {48000, {{kHighShelf, 4000, 12, 0}}},
        {96000, {{kLowPass, 3000, 15, 1}}},
        {44100, {{kHighPass, 300, -15, 0.2f}}},
        {32000, {{kHighShelf, 18000, 15, 0.2f}, {kPeak, 500, 3, 0.5f}}},
        {44100, {{kLowPass, 8000, 0, 0.2f}, {kPeak, 150, 6, 0.3f}, {kPeak, 3000, -6, 0.05f}}},
        {96000, kFourBands},
    };
    for (const auto& [rate, bands] : cases) {
        const auto plugin = loadBands(bands);
        plugin->prepare(rate);
        // The channels get different levels and signs, so a leak from one into the other would
        // show. The right one is doubled again below, and its sign drops out with the magnitude.
        const Host::Stereo response = plugin->renderAligned({Host::impulse(1, 32768), Host::impulse(-0.5f, 32768)});
        for (double hertz : {60.0, 120.0, 220.0, 700.0, 1000.0, 3000.0, 9000.0, 12000.0, 15930.0}) {
            double expected = 0;
            for (const Band& band : bands)
                expected += expectedDb(band, hertz, rate);
            if (expected < -60)
                continue;
            SCOPED_TRACE(testing::Message() << "type " << bands[0].type << ", " << hertz << " of " << rate << " Hz");
            EXPECT_NEAR(Host::toDecibels(std::abs(Host::responseAt(response.left, hertz, rate))), expected, 0.05);
            EXPECT_NEAR(Host::toDecibels(2 * std::abs(Host::responseAt(response.right, hertz, rate))), expected, 0.05);
        }
    }
}

TEST(Equalizer, TheDrawnCurveFollowsTheSound) {
    const auto plugin = loadBands(kFourBands);
    plugin->prepare(96000);
    const Host::Samples response = plugin->renderAligned(Host::impulse(1, 32768)).left;
    const Host::Image picture = plugin->openEditor().screenshot();

    for (int x : {110, 150, 185, 250, 320, 345, 405}) {  // clear of the handles
        // The axis is logarithmic, from 16 Hz at the left edge to 22050 Hz after 419 pixels.
        // Halfway, at x = 209, it stands at 594 Hz.
        const double hertz = 16 * std::pow(22050 / 16.0, (x + 0.5) / 419);
        const double level = Host::toDecibels(std::abs(Host::responseAt(response, hertz, 96000)));
        const auto olive = [&](int y) {
            const uint32_t pixel = picture.at({141 + x, y});
            // Cast to int before subtracting, since an unsigned difference would wrap around.
            // Where the two bytes are equal, as in any grey, the result is 0.
            return static_cast<int>(pixel >> 8 & 255) - static_cast<int>(pixel & 255);
        };
        int brightest = 91;
        for (int y = 91; y < 220; ++y)
            brightest = olive(y) > olive(brightest) ? y : brightest;
        // Row 91 stands for 20 dB and 230 for -20 dB, so one decibel takes 3.475 pixels and 0 dB
        // lies at 160.5. The search ends at row 219, so the levels at the chosen places must stay
        // above about -17 dB.
        EXPECT_NEAR(brightest + 0.5, 91 + 139 * (20 - level) / 40, 1.5) << hertz << " Hz";
    }
}

TEST(Equalizer, SavingTheStateIsNotHeard) {
    const auto saved = loadBands(kFourBands);
    const auto undisturbed = loadBands(kFourBands);
    const Host::Stereo noise = Host::stereoNoise(0.5f, 2048);
    // The first round shows that both instances start out equal, and the second that the state
    // saved in between left no trace in the sound.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Host::maxDifference(saved->render(noise), undisturbed->render(noise)), 0.0f);
        saved->state();
    }
    EXPECT_TRUE(saved->takeEdits().empty());
}

}  // namespace
