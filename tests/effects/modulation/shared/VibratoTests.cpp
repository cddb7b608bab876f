/*
 * Drives the three ways of feeding CVibrato with a ramp and reads the momentary delay straight
 * from the output. The fixture's frame counter is itself the input signal, so nextDistances() can
 * turn a returned sample into a count of frames, which the tests compare with a formula. Settings
 * are made before the first frame, because counter and vibrato state then run on together.
 */
#include "effects/modulation/CVibrato.h"

#include <gtest/gtest.h>

#include <complex>
#include <memory>
#include <numbers>

namespace {

using DSP::FX::CVibrato;

constexpr double kTwoPi = 2 * std::numbers::pi;

enum Form { kMono, kStereo, kDual };

struct Vibrato : testing::TestWithParam<Form> {
    /// Feeds the frame number, so that the output tells how far back it was read.
    std::pair<double, double> nextDistances() {
        const auto x = static_cast<float>(++frame);
        float left = 0, right = 0;
        if (GetParam() == kMono)
            right = -(left = vibrato->processSample(x));
        else if (GetParam() == kStereo)
            vibrato->processStereoFrame(x, -x, &left, &right);
        else
            vibrato->processStereoFrameDual(x, -x, &left, &right);
        // A distance of 0 means the input of the frame before. At x = 10 a left output of 7 gives
        // 2; the right input is negated, so its output of -7 gives 2 as well.
        return {x - 1 - left, x - 1 + right};
    }

    double distanceAfter(int frames) {
        while (--frames > 0)
            nextDistances();
        return nextDistances().first;
    }

    std::unique_ptr<CVibrato> vibrato = std::make_unique<CVibrato>();
    int frame = 0;
};

INSTANTIATE_TEST_SUITE_P(, Vibrato, testing::Values(kMono, kStereo, kDual));

TEST_P(Vibrato, WithoutDepthDelaysByOneSampleUntilReset) {
    while (frame < 70000)
        ASSERT_EQ(nextDistances(), std::pair(0.0, 0.0)) << frame;
    vibrato->reset();
    EXPECT_EQ(nextDistances(), std::pair(70000.0, 70000.0));
}

TEST_P(Vibrato, SweepsBetweenZeroAndTwiceItsDepth) {
    vibrato->setParameter(CVibrato::kPhase, 0.95f);
    vibrato->setSampleRate(48000);
    vibrato->setParameter(CVibrato::kRate, 10);
    vibrato->setParameter(CVibrato::kDepth, 0.5f);

    const bool dual = GetParam() == kDual;
    constexpr double kShare = 10.0 / 16000;
    // The dual form scales its depth with the rate: at 10 the factor is about 0.754, which leaves
    // about 226 of the 300 frames.
    const double depth = 300 * (dual ? (1 - 601 * kShare / (600 * kShare + 1)) * 0.9 + 0.1 : 1);
    // A one-pole smoother with a share of 0.01 shrinks a cycle of 4800 frames to about 0.992 and
    // delays it by about 98 frames; the dual form is expected without it.
    const std::complex<double> smoothing = dual ? 1.0 : 0.01 / (1.0 - std::polar(0.99, -kTwoPi / 4800));
    const auto expected = [&](double phase) {
        return depth * (1 + (smoothing * std::polar(1.0, kTwoPi * (phase + frame / 4800.0))).imag());
    };
    distanceAfter(62000);
    while (frame < 68000) {  // across the seam of the ring
        const auto [left, right] = nextDistances();
        ASSERT_NEAR(left, expected(0.95), 0.05) << frame;
        ASSERT_NEAR(right, expected(dual ? 0.05 : 0.95), 0.05) << frame;
    }
}

TEST_P(Vibrato, FadesOutAtAStandstill) {
    vibrato->setParameter(CVibrato::kRate, 0);
    vibrato->setParameter(CVibrato::kDepth, 1);
    // The stereo form fades twice a frame. The 100 frames taken off stand for the lag of the
    // smoother, which the dual form lacks. Mono ends near 414, stereo near 156 and dual near 410.
    const double steps = (GetParam() == kStereo ? 2 : 1) * (GetParam() == kDual ? 9000 : 8900);
    EXPECT_NEAR(distanceAfter(9000), 1102.5 * std::pow(1 - 1.1e-4, steps), 1);
}

TEST_P(Vibrato, StaysInsideItsRingAtTheLargestDepth) {
    // By the scale of the tests above, 25 ms at the top of the sweep, this rate asks for 100000
    // frames, so the distance has to be limited to the ring.
    vibrato->setSampleRate(4e6f);
    vibrato->setParameter(CVibrato::kRate, 0.02f);
    vibrato->setParameter(CVibrato::kPhase, 0.25f);
    vibrato->setParameter(CVibrato::kDepth, 1);
    for (double distance = 0; frame < 140000; distance = nextDistances().first)
        ASSERT_TRUE(distance >= -1 && distance <= 65536) << frame;
}

}  // namespace
