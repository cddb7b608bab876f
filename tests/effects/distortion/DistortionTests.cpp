/*
 * Checks the distortion effect's output against formulas worked out here by hand. The fixture owns
 * an effect with default settings, and restart replaces it, so parameters and filter state begin
 * afresh. Short buffers go through render, and the samples are compared with the shaping curves,
 * the filters' step response, or the output of a fresh effect. Further tests cover recovery from
 * NaN, infinite and huge input, the end of the tail, and the algorithms' display names.
 */
#include "effects/distortion/CFXDistortion.h"
#include "framework/ParameterText.h"
#include "support/test_effect/Stereo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using enum CFXDistortion::Parameter;

// The values 0, 1 and 2 are passed on as the parameter's value, so the order must match that of
// the effect.
enum Algorithm { kDigital, kClip, kLogic };

struct Distortion : testing::Test {
    void set(CFXDistortion::Parameter id, float value) { effect->getParameter(id)->setValue(value); }

    void restart(Algorithm algorithm, float level, float symmetry) {
        effect = std::make_unique<CFXDistortion>();
        set(kAlgorithm, algorithm);
        set(kLevel, level);
        set(kSymmetry, symmetry);
    }

    std::unique_ptr<CFXDistortion> effect = std::make_unique<CFXDistortion>();
};

/// What the tone filter, at 20 Hz, lets through of a first sample.
constexpr double kTonePass = 1 - 20.0 / 22050;

double digitalCurve(double sample) {
    // The sample is cut to whole steps and capped: 0.5 gives floor(15985.49) = 15985, so x is
    // about 0.4995 and the result about 0.278. Meant for positive samples; the cases negate the
    // result for negative ones.
    const double x = std::min(std::floor(32000 * sample * kTonePass), 32000.0) / 32001;
    return (160 + x) * x / (x * x + 1 + 159 * x) * 0.28;
}

TEST_F(Distortion, ShapesAsItsFormulasSay) {
    // At level 0.5 the output is the even mean of the filtered input and the curve.
    const double halfway = (0.5 * kTonePass + digitalCurve(0.5)) / 2;
    // At level 0.05 the curve has a share of 5 percent. The cases then average this with the
    // untouched input, as (faint + 0.5) / 2.
    const double faint = 0.95 * 0.5 * kTonePass + 0.05 * digitalCurve(0.5);
    const struct {
        Algorithm algorithm;
        float level, symmetry, input;
        double output;
    } cases[] = {
        {kDigital, 0, 0, 0.7f, 0.7},
        {kDigital, 1, 0, 0.01f, digitalCurve(0.01)},
        {kDigital, 1, 0, -2, -digitalCurve(2)},
        {kDigital, 0.5f, 0, 0.5f, halfway},
        {kDigital, 0.05f, 0, 0.5f, (faint + 0.5) / 2},
        {kDigital, 0.05f, 0.5f, 0.5f, ((faint + 0.5) / 2 + 0.25 + faint) / 2},
        {kDigital, 1, 0.5f, 0.5f, digitalCurve(0.5) + 0.5 * 0.25},
        {kDigital, 1, 0.5f, -0.5f, -digitalCurve(0.5) + 0.5 * 0.125},
        {kDigital, 1, 1, -0.01f, 0},
        {kDigital, 1, -1, -0.5f, -digitalCurve(0.5) - 0.5},
        {kDigital, 1, -1, 0.5f, digitalCurve(0.5) - 0.25},
        {kClip, 0, 0, 3, 1},
        {kClip, 1, 0, 0.01f, 0.025 * kTonePass},
        {kClip, 1, 0, -1, -0.125},
        {kClip, 1, 1, 1, 0.5},
        {kClip, 1, 1, -1, 0},
        {kClip, 1, -0.5f, 1, 0.0625},
        {kClip, 1, -0.5f, -1, -0.3125},
        {kLogic, 0, 0, 0.7f, 0.7},
        {kLogic, 0.05f, 0, 0.7f, (0.7 + 0.063095726 * 3.981072) / 2},
        {kLogic, 0.5f, 0, -0.001f, -0.001 * kTonePass * 32.4731465 * 3.981072},
        {kLogic, 1, 0.5f, 0.5f, 0.53154785 * 2.490536},
        {kLogic, 1, -1, 0.5f, 0},
        {kLogic, 1, -1, -0.5f, -1},
    };
    for (const auto& c : cases) {
        restart(c.algorithm, c.level, c.symmetry);
        // A single sample, on the right only: the filters are at their first step, and the left
        // output must stay exactly 0.
        Stereo input(1);
        input.right[0] = c.input;
        const Stereo output = render(*effect, input);
        EXPECT_NEAR(output.right[0], c.output, 1e-6) << "case " << &c - cases;
        EXPECT_EQ(output.left[0], 0);
    }
}

TEST_F(Distortion, FiltersGainAndMixIgnoreTheSampleRateAndAReset) {
    // So quiet that nothing clips: a step through a high-pass of 0.1 and a low-pass of 0.5.
    const std::pair<Algorithm, double> slopes[] = {{kClip, 2.5}, {kLogic, 126.892586 * 3.981072}};
    for (const auto& [algorithm, slope] : slopes) {
        restart(algorithm, 1, 0);
        effect->setSampleRate(96000);
        set(kTone, 2205);
        set(kClipFilter, 11025);
        set(kGain, 20);
        set(kMix, 0.25f);
        // The high-pass leaves 0.9, 0.81 and 0.729 of the step, and the low-pass halves the
        // distance each time: 0.45, (0.45 + 0.81) / 2 = 0.63, (0.63 + 0.729) / 2 = 0.6795.
        for (double filtered : {0.45, 0.63, 0.6795}) {
            // A mix of 0.25 keeps 0.75 of the input, and 20 dB is a factor of 10, so the distorted
            // part counts 0.25 * 10 = 2.5.
            EXPECT_NEAR(render(*effect, Stereo(1, 1e-4f)).left[0], 1e-4 * (0.75 + 2.5 * slope * filtered), 1e-6);
            // The next value carries on from this one, so a reset must keep healthy filter state.
            effect->reset();
        }
    }
}

TEST_F(Distortion, AResetRecoversFromGarbage) {
    for (Algorithm algorithm : {kDigital, kClip, kLogic}) {
        for (float garbage : {NAN, INFINITY, -1e30f}) {
            restart(algorithm, 1, 0.3f);
            // The first eight samples of a new effect serve as the measure. NaN left in a
            // recursive filter would stay there and fail the comparison.
            const Stereo fresh = render(*effect, Stereo(8, 0.1f));
            render(*effect, Stereo(8, garbage));
            effect->reset();
            EXPECT_NEAR(render(*effect, Stereo(8, 0.1f)).right.back(), fresh.right.back(), 1e-6);
        }
    }
}

TEST_F(Distortion, ItsTailEndsInTrueSilence) {
    restart(kClip, 1, 0);
    render(*effect, Stereo(512, 1));
    EXPECT_TRUE(effect->isTailActive());
    EXPECT_EQ(render(*effect, Stereo(100000)).left.back(), 0) << "not a denormal";
    EXPECT_FALSE(effect->isTailActive());
}

TEST_F(Distortion, NamesItsAlgorithms) {
    // 0.99 must read as algorithm 1, so the value is not simply cut to 0; 3 lies past the last
    // algorithm.
    for (const auto& [value, name] : {std::pair{0.99f, "Clip Distortion"}, {2.0f, "Logic"}, {3.0f, "Index Error"}}) {
        char text[kParameterTextSize];
        formatParameterValueText(effect->getParameter(kAlgorithm), value, text, true, true, true);
        EXPECT_STREQ(text, name);
    }
}

}  // namespace
