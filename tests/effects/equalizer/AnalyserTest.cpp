/*
 * Tests the spectrum analyser and the real Fourier transform under it, without drawing anything.
 * Analyser derives from the renderer, overrides its drawing hook to note one bin of each curve,
 * and feeds it tones that fall exactly on that bin. Samples are fed first, and redraw then
 * advances the fall of the curve and its peak by one step a call, so the number of redraws is part
 * of each expectation.
 */
#include "effects/equalizer/editor/CFFTRenderer.h"
#include "effects/equalizer/editor/CRealFFT.h"
#include "gui/CDrawContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using namespace Moxel;

constexpr int kSize = 2048;
// The tone makes exactly 100 cycles in a frame of 2048 samples, so it lies on a bin and does not
// leak into distant ones.
constexpr int kBin = 100;

std::vector<float> tone(float amplitude, int frames = kSize) {
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * kBin * i / kSize));
    return samples;
}

/// The window passes 0.42 of a tone, and half of that lands in the bin.
double levelOfTone(double amplitude) {
    // Amplitude 1 gives 40 * log10(0.21) + 40 = 12.9; a hundredth of it lies 80 lower.
    return 40 * std::log10(0.21 * amplitude) + 40;
}

/// Notes the tone's bin of each curve instead of drawing it.
struct Analyser : testing::Test, CFFTRenderer {
    Analyser() : CFFTRenderer(16, 22050) {}

    void play(const std::vector<float>& samples) { feed(samples.data(), static_cast<int>(samples.size()), nullptr); }
    void redraw(int times = 1) {
        while (times-- > 0)
            draw(context, {0, 0, 419, 139});
    }
    void drawSpectrum(CDrawContext&, std::span<const float> levels, int, const CRect&, bool filled, CColor,
                      CColor) override {
        // The filled curve is the current level and the unfilled one the peak. Empty levels leave
        // the noted value as it was.
        if (!levels.empty())
            (filled ? curveLevel : peakLevel) = levels[kBin];
    }

    CDrawContext context;
    float curveLevel = 0.0f;
    float peakLevel = 0.0f;
};

TEST_F(Analyser, CollectsFramesAcrossBlocksAndOverlapsThemByTheHop) {
    setHopSize(kSize / 4);
    const std::vector<float> left = tone(0.75f, 2 * kSize), right = tone(-0.25f, 2 * kSize);
    int position = 0;
    // The first frame is full at 2048 samples and the next one hop of 512 later, at 2560. The hop
    // counts from the end of the frame and not from that of the block, or 2560 would come too
    // early after 2100.
    for (const auto& [end, completes] : {std::pair{2047, false}, {2100, true}, {2559, false}, {2560, true}}) {
        feedStereo(&left[position], &right[position], end - position, nullptr);
        position = end;
        EXPECT_EQ(updateSpectrum(), completes) << end;
        if (completes) {
            // The channels are averaged: (0.75 - 0.25) / 2 = 0.25.
            EXPECT_NEAR(latest[kBin], levelOfTone(0.25), 0.05);
            EXPECT_EQ(latest[kBin + 10], -90.0f);  // a seam in the frame would spread
        }
    }
}

TEST_F(Analyser, RisesAtOnceAndFallsToTheLastFrameWhileThePeakWaits) {
    setBlockLength(kSize / 2);
    const double loud = levelOfTone(1), quiet = levelOfTone(0.01);
    play(tone(1));
    redraw();
    EXPECT_NEAR(curveLevel, loud, 0.05);

    play(tone(0.01f));
    redraw(9);
    // Each redraw keeps 0.9 of the distance to the latest frame, so after nine about 39% is left.
    EXPECT_NEAR(curveLevel, quiet + (loud - quiet) * std::pow(0.9, 9), 0.05);
    EXPECT_NEAR(peakLevel, loud, 0.05);
    // The peak has waited for nine redraws. With the tenth it begins to fall, by 5% of its
    // distance to the curve.
    redraw();
    EXPECT_NEAR(peakLevel, loud + (curveLevel - loud) * 0.05, 0.05);
    redraw(100);
    EXPECT_NEAR(curveLevel, quiet, 0.05);

    // Samples that are not numbers must count as the floor of -90, since a NaN kept in the curve
    // would never fade.
    play(tone(NAN));
    redraw(100);
    EXPECT_NEAR(curveLevel, -90, 0.05);
}

TEST_F(Analyser, AStreamBlockGivesLinearMagnitudes) {
    setBlockLength(kSize);
    onStreamBlock(nullptr, tone(1).data(), kSize);
    EXPECT_NEAR(latest[kBin], 0.42, 1e-3);
    onStreamBlock(nullptr, tone(0).data(), kSize);
    // After a silent block a fifth of the previous magnitude remains.
    EXPECT_NEAR(latest[kBin], 0.42 * 0.2, 1e-3);
}

TEST(RealFft, AgreesWithTheFourierSum) {
    for (int n : {4, 8, 512}) {
        std::vector<float> samples(n);
        for (int t = 0; t < n; ++t)
            samples[t] = static_cast<float>(std::sin(1.0 + t * t));
        // The sum is scaled by 1 / n, as the transform's result is.
        const auto bin = [&](int k) {
            std::complex<double> sum;
            for (int t = 0; t < n; ++t)
                sum += double{samples[t]} * std::polar(1.0 / n, -2 * std::numbers::pi * t * k / n);
            return sum;
        };
        std::vector<float> packed = samples;
        CRealFFT::forward(packed.data(), n);
        for (int k = 0; k < n / 2; ++k) {
            EXPECT_NEAR(packed[2 * k], bin(k).real(), 1e-6) << k << " of " << n;
            // Bins 0 and n / 2 of a real signal have no imaginary part, so the free slot beside
            // bin 0 holds the real part of bin n / 2.
            EXPECT_NEAR(packed[2 * k + 1], k == 0 ? bin(n / 2).real() : bin(k).imag(), 1e-6) << k << " of " << n;
        }
    }
}

}  // namespace
