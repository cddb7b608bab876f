/*
 * Checks a three-band distortion in three ways: its band filters against a hand-computed model,
 * the recall of both split frequencies through a saved state, and mouse work in its editor. The
 * sound test renders an impulse through a freshly loaded plug-in for each group of settings and
 * compares the spectra with Split. The recall test moves the state of one instance into another
 * and works out the expected positions itself.
 */
#include "suite/Row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

const Suite::Row Suite::kRow{
    .name = "YOX MB Distortion",
    .uniqueId = "Dmds",
    .parameters = {"Split Freq. B1-B2", "Split Freq. B2-B3", "Level Band 1", "Gain Band 1", "Level Band 2",
                   "Gain Band 2", "Level Band 3", "Gain Band 3", "Mix", "Mute Band 1", "Mute Band 2", "Mute Band 3",
                   "Solo Band 1", "Solo Band 2", "Solo Band 3"},
    // The all-passes smear an impulse least when their frequencies are lowest.
    .dry = {{"FreqB0B1", 40}, {"FreqB1B2", 100}},
    .working = {{"FreqB0B1", 300}, {"DistLevelB0", 0.4f}, {"DistLevelB1", 0.8f}, {"DistPostGainB2", -6}},
};

namespace {

using Complex = std::complex<double>;

/// The analog prototypes of one split, at the frequency that the bilinear transform makes of `hertz`.
struct Split {
    Complex lowpass;
    Complex allpass;

    // Both frequencies must stay below half the rate, where the tangent has its pole. At the
    // corner s is exactly i, so lowpass is -0.5i and allpass is -i. The high band is allpass minus
    // lowpass, again -0.5i, so both halves meet there in phase.
    Split(double corner, double hertz, double rate) {
        const Complex s(0, std::tan(std::numbers::pi * hertz / rate) / std::tan(std::numbers::pi * corner / rate));
        lowpass = 1.0 / ((1.0 + s) * (1.0 + s));
        allpass = (1.0 - s) / (1.0 + s);
    }
};

TEST(MBDistortion, EachSoloIsItsBandAndTheBandsSumFlat) {
    for (const double rate : {44100.0, 96000.0}) {
        const auto responseWith = [&](std::vector<Host::Setting> settings) {
            // Each response gets a new instance, so no filter state or switch carries over from
            // the one before.
            const auto plugin = Suite::load({{"FreqB0B1", 300}, {"FreqB1B2", 5000}});
            plugin->prepare(rate);
            plugin->set(settings);
            return plugin->renderAligned(Host::impulse(1.0f, 4096)).right;
        };
        const Host::Samples all = responseWith({});
        // With Mix at 0 neither the level nor the mute may be heard, but the phase must still turn
        // as in the sum of the bands. That is why it is compared with `all` and not with the bare
        // impulse.
        const Host::Samples dry = responseWith({{"Mix", 0}, {"Level Band 1", 1}, {"Mute Band 2", 1}});
        const Host::Samples solos[] = {responseWith({{"Solo Band 1", 1}}), responseWith({{"Solo Band 2", 1}}),
                                       responseWith({{"Solo Band 3", 1}})};
        EXPECT_LT(Host::maxDifference(dry, all), 1e-6f);

        for (const double hertz : {20.0, 300.0, 1200.0, 5000.0, 20000.0}) {
            const Split lower(300, hertz, rate), upper(5000, hertz, rate);
            // The third band also passes the lower split's all-pass to stay in step with the other
            // two. The three then add up to upper.allpass * lower.allpass, whose magnitude is 1 at
            // every frequency.
            const Complex expected[] = {upper.lowpass * lower.lowpass, upper.lowpass * (lower.allpass - lower.lowpass),
                                        (upper.allpass - upper.lowpass) * lower.allpass};
            EXPECT_NEAR(std::abs(Host::responseAt(all, hertz, rate)), 1.0, 1e-5) << hertz;
            for (int band = 0; band < 3; ++band)
                EXPECT_LT(std::abs(Host::responseAt(solos[band], hertz, rate) - expected[band]), 1e-5)
                    << "band " << band << " at " << hertz << " of " << rate;
        }
    }
}

TEST(MBDistortion, Vst3RecallsTheSplitsAsSet) {
    constexpr double kLowest = 40, kHighest = 18000, kUpper = 10000, kLeastRatio = 1.4;
    for (const double lowerPosition : {-1.0, 0.5}) {  // -1: as created
        const auto original = Host::Plugin::load(Suite::kRow.name, Host::Format::Vst3);
        if (lowerPosition >= 0.0)
            original->setNormalized("Split Freq. B1-B2", lowerPosition);
        const auto restored = Host::Plugin::load(Suite::kRow.name, Host::Format::Vst3);
        restored->setState(original->state());

        // Each split limits the range of the other, so a position means a frequency only together
        // with the other split. With the upper one at 10000 Hz the lower ends at 7142.9, and
        // position 0.5 is 3591.4 Hz. The upper range then starts at 5028, which puts 10000 at
        // about 0.383.
        const double lowerTop = kUpper / kLeastRatio;
        const double lower = lowerPosition >= 0.0 ? std::lerp(kLowest, lowerTop, lowerPosition) : 2000.0;
        const double upperBottom = lower * kLeastRatio;
        EXPECT_NEAR(restored->get("FreqB0B1"), lower, 0.01);
        EXPECT_NEAR(restored->normalized("Split Freq. B1-B2"), (lower - kLowest) / (lowerTop - kLowest), 1e-6);
        EXPECT_NEAR(restored->normalized("Split Freq. B2-B3"), (kUpper - upperBottom) / (kHighest - upperBottom), 1e-6);
        EXPECT_EQ(restored->text("Split Freq. B1-B2"), original->text("Split Freq. B1-B2"));
        EXPECT_EQ(restored->text("Split Freq. B2-B3"), original->text("Split Freq. B2-B3"));
    }
}

TEST(MBDistortion, SplitMarkersDragAndSoloClicksAreRecorded) {
    for (const Host::Format format : Host::kFormats) {
        const auto plugin = Suite::load({}, format);
        Host::EditorWindow& window = plugin->openEditor();
        window.drag({343, 320}, {273, 320});  // to a quarter of the width
        // About 376.8 Hz.
        EXPECT_NEAR(plugin->get("FreqB0B1"), 25 * std::pow(882.0, 0.4), 0.1);
        // Drops the edits of the drag, so that the list below holds those of the click alone.
        plugin->takeEdits();

        window.click({238, 397});
        const std::vector<Host::Edit> edits = plugin->takeEdits();
        // An ASSERT, because the indices below count back from the end and would wrap around on a
        // shorter list.
        ASSERT_GE(edits.size(), 3u);  // VST 2 also hears of the switches that move along
        EXPECT_EQ(edits[edits.size() - 2].name, "Solo Band 1");
        EXPECT_EQ(edits[edits.size() - 2].normalized, 1.0);
        // The click on one band's solo must also leave this mute switched on.
        EXPECT_EQ(plugin->get("MuteB2"), 1.0f);
    }
}

}  // namespace
