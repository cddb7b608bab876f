/*
 * Checks the sine oscillator against exact sines over long runs and sudden phase changes, then the
 * ring modulator with a strength below zero. Phases are written in cycles, and the first value
 * after a start lies one step past the starting phase, which the expected numbers count in.
 */
#include "effects/modulation/CFXRingMod.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

using DSP::Generators::CSineOSC;

constexpr double kTwoPi = 2 * std::numbers::pi;

TEST(CSineOSC, KeepsItsLevelAndPhaseForAMinute) {
    for (const double hertz : {250.01, 3001.0}) {
        CSineOSC sine;
        sine.setFrequency(hertz);
        std::vector<float> second(44100);
        std::vector<double> doubleSecond(44100);
        // Both buffers are overwritten each second, so the peaks below are those of the last one.
        // The phase is later expected 60 seconds in, not 120: the two renders must not advance one
        // shared phase.
        for (int i = 0; i < 60; ++i) {
            sine.render(second.data(), 44100);
            sine.renderDouble(doubleSecond.data(), 44100);
        }
        EXPECT_NEAR(std::ranges::max(second), 1.0, 1e-4) << hertz;
        EXPECT_NEAR(std::ranges::max(doubleSecond), 1.0, 1e-4) << hertz;

        // The step is rounded to single precision, and so are its sine and cosine.
        const double angle = static_cast<float>(kTwoPi * hertz / 44100);
        // After 2646000 steps an error of 1e-9 in the step would grow to 0.0026, beyond the
        // tolerance, so the angle is taken from the rounded pair.
        const double step = std::atan2(double{float(std::sin(angle))}, double{float(std::cos(angle))});
        for (int i = 1; i < 200; ++i)
            ASSERT_NEAR(sine.nextValue(), std::sin(step * (60 * 44100 + i)), 2e-3) << hertz;
    }
}

TEST(CSineOSC, JumpsByTheChangeOfItsOffsetAndStaysBelowHalfTheRate) {
    CSineOSC sine;
    sine.setFrequency(30000);
    EXPECT_EQ(sine.getFrequency(), 22040);

    sine.setFrequency(4410);  // a tenth of a cycle a sample
    for (int i = 0; i < 4; ++i)
        sine.nextValue();
    sine.setPhaseOffset(0.25);
    // Four steps reached 0.4; the fifth adds 0.1 and the new offset 0.25. Setting the same offset
    // again changes nothing, hence 0.85 next.
    EXPECT_NEAR(sine.nextValue(), std::sin(kTwoPi * 0.75), 1e-5);
    sine.setPhaseOffset(0.25);
    EXPECT_NEAR(sine.nextValue(), std::sin(kTwoPi * 0.85), 1e-5);
    sine.restartAtPhase(0.3);
    // The offset of 0.25 is still set: 0.3 - 0.25 + 0.1 = 0.15.
    EXPECT_NEAR(sine.nextValue(), std::sin(kTwoPi * 0.15), 1e-5);
    sine.reset();
    EXPECT_NEAR(sine.nextValue(), std::sin(kTwoPi * 0.1), 1e-5);
}

TEST(CFXRingMod, ANegativeStrengthWorksInMonoOnly) {
    DSP::FX::CFXRingMod ring;
    ring.setParameter(DSP::FX::CFXRingMod::kStrength, -1);
    std::vector<float> left(5000, 1.0f);
    ring.processBlockInPlace(left.data(), 5000);
    // The last frame is about 226.757 cycles into a carrier of 2000 Hz, where the sine is near -1,
    // so the output nearly vanishes.
    EXPECT_NEAR(left.back(), 1 + std::sin(kTwoPi * 2000 * 5000 / 44100), 1e-3);

    float sample = 0.5f, other = 0.25f;
    ring.processSampleStereoInPlace(&sample, &other);
    EXPECT_EQ(sample, 0.5f);
    EXPECT_EQ(other, 0.25f);
}

}  // namespace
