/*
 * Applies gain and mix ramps to constant signals, so each output sample shows directly where the
 * ramp stood, and compares that with the closed form in glide(). The ramps keep their position
 * between calls, which the tests follow by counting frames across blocks. Peak metering,
 * caller-held fade factors and targets set from another thread are covered too.
 */
#include "dsp/FloatBuffer.h"
#include "dsp/GainRamp.h"
#include "dsp/MixRamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

StereoBuffer constantPair(float left, float right, int n) {
    StereoBuffer pair;
    pair.allocate(n);
    std::fill_n(pair.left, n, left);
    std::fill_n(pair.right, n, right);
    return pair;
}

/// Where a ramp stands when it has been applied to frame i.
double glide(double from, double to, int i) {
    // Frame 0 has already taken one step: from 1 to 0.5 it stands at 0.5 + 0.5 * 0.995 = 0.9975.
    return to + (from - to) * std::pow(0.995, i + 1);
}

TEST(GainRamp, GlidesAcrossBlocksThenAppliesItsTargetExactly) {
    GainRamp ramp;
    ramp.setTarget(0.5f);
    auto first = constantPair(1, 2, 2000), second = constantPair(3, 4, 2000);
    ramp.applyMono(first.left, 10);
    EXPECT_FLOAT_EQ(first.left[0], 0.9975f);
    ramp.applyTwoStereo(first, second, 2000);
    for (int i = 10; i < 2000; i += 99) {
        // The mono call used up ten frames, so frame i here is 10 + i of the glide. Both pairs
        // share one gain per frame.
        const double gain = glide(1, 0.5, 10 + i);
        for (double applied : {first.left[i], first.right[i] / 2, second.left[i] / 3, second.right[i] / 4})
            ASSERT_NEAR(applied, gain, 1e-5) << i;
    }
    first = constantPair(1, 2, 1);
    ramp.applyStereo(first, 1);
    // After 2010 frames the formula still leaves about 2e-5 to go, so this equality needs the ramp
    // to have landed on its target.
    EXPECT_EQ(first.right[0], 1.0f);
}

TEST(GainRamp, KeepsThePeaksOfItsOutputUntilReset) {
    GainRamp ramp;
    const auto meter = [&](float left, float right, int n) {
        auto pair = constantPair(left, right, n);
        ramp.applyStereoMetered(pair, n);
        std::vector<float> peaks(4);
        ramp.getNegativePeaks(peaks[0], peaks[1]);
        ramp.getPositivePeaks(peaks[2], peaks[3]);
        return peaks;
    };
    meter(9, 9, 1);
    ramp.setTarget(2);
    ramp.snapToTarget();
    // Peaks come as negative left and right, then positive left and right, all as magnitudes after
    // the gain of 2. The earlier 9s are gone, so snapToTarget drops old peaks as well.
    EXPECT_EQ(meter(-0.25f, 0.5f, 9), (std::vector<float>{0.5f, 0, 0, 1}));
    EXPECT_EQ(meter(0.125f, 0.25f, 9), (std::vector<float>{0.5f, 0, 0.25f, 1}));
    ramp.resetPeaks();
    EXPECT_EQ(meter(1, 1, 0), std::vector<float>(4));
}

TEST(MixRamp, BlendsByItsLawWhileGlidingAndAtRest) {
    // m is the weight of the destination, which holds 1 and 2 against 3 and 5. In mixDryWet one
    // side stays at full level while the other fades: at m = 0.5 the left is 1 + 3 = 4.
    const struct {
        void (MixRamp::*blend)(StereoBuffer&, const StereoBuffer&, int);
        double (*left)(double m);
        double (*right)(double m);
    } laws[] = {
        {&MixRamp::crossfade, [](double m) { return m + 3 * (1 - m); }, [](double m) { return 2 * m + 5 * (1 - m); }},
        {&MixRamp::crossfadeInvertLeft, [](double m) { return m - 3 * (1 - m); },
         [](double m) { return 2 * m + 5 * (1 - m); }},
        {&MixRamp::mixDryWet, [](double m) { return m < 0.5 ? 2 * m + 3 : 1 + 6 * (1 - m); },
         [](double m) { return m < 0.5 ? 4 * m + 5 : 2 + 10 * (1 - m); }},
    };
    constexpr int n = 4000;
    for (const auto& law : laws)
        for (float target : {0.0f, 0.75f}) {
            MixRamp ramp;
            ramp.setTarget(target);
            // The first block covers the glide and the second the settled state; a target of 0
            // also takes mixDryWet through both of its halves.
            for (int block = 0; block < 2; ++block) {
                auto a = constantPair(1, 2, n);
                (ramp.*law.blend)(a, constantPair(3, 5, n), n);
                for (int i = 0; i < n; i += 37) {
                    ASSERT_NEAR(a.left[i], law.left(glide(1, target, block * n + i)), 1e-4) << i;
                    ASSERT_NEAR(a.right[i], law.right(glide(1, target, block * n + i)), 1e-4) << i;
                }
            }
        }
}

TEST(Crossfade, GlidesWithTheCallersFactorAndNeverTurnsItDenormal) {
    constexpr int n = 30000;
    auto mono = constantPair(0, 1, n), stereo = constantPair(0, 0, n);
    float monoFactor = 1, stereoFactor = 1;
    crossfadeFloatBuffer(mono.left, mono.right, &monoFactor, 0, n);
    stereo.crossfadeFrom(constantPair(1, 2, n), &stereoFactor, 0, n);
    for (float factor : {mono.left[100], stereo.left[100], stereo.right[100] / 2})
        EXPECT_NEAR(factor, glide(1, 0, 100), 1e-5);
    // A step of f = 0.995 * f + 1e-19 settles at 1e-19 / 0.005 = 2e-17, far above the denormals.
    // Without the added term, 30000 steps would shrink the factor below what a float can hold.
    EXPECT_NEAR(monoFactor, 1e-19 / 0.005, 1e-20);
    EXPECT_NEAR(stereoFactor, 1e-24 / 0.005, 1e-25);
}

TEST(RampThreads, TargetsMayChangeWhileAudioRuns) {
    GainRamp gain;
    MixRamp mix;
    // Declared after both ramps, so it is joined before they are destroyed, even when an assertion
    // returns early.
    std::jthread automation([&] {
        for (int i = 0; i < 1000; ++i) {
            gain.setTarget(i % 2);
            mix.setTarget(i % 2);
        }
    });
    for (int block = 0; block < 200; ++block) {
        auto pair = constantPair(1, 1, 8);
        gain.applyStereo(pair, 8);
        mix.crossfade(pair, constantPair(0, 0, 8), 8);
        // Where the targets stand at any moment is left to chance, so only the range 0 to 1 can be
        // checked.
        ASSERT_NEAR(pair.left[7], 0.5f, 0.5f);
    }
}

}  // namespace
