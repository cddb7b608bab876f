/*
 * Renders raw impulses through CImpulseRenderer and compares single frames with levels worked out
 * by hand. The first test checks the envelope on constant input, so that each output frame shows
 * the gain itself; the second opens the envelope fully and checks the resampling. Both go through
 * render, which needs init before it can ask for the output length.
 */
#include "Impulses.h"
#include "effects/impulse/CImpulseRenderer.h"

#include <gtest/gtest.h>

namespace {

DecodedSamples render(const DecodedSamples& raw, const RenderParameters& parameters) {
    CImpulseRenderer renderer;
    renderer.init(raw, parameters);
    // The silent input merely sets the length. Blocks of 77 don't divide 1024, so the envelope has
    // to carry on across block borders.
    return inBlocks(DecodedSamples(renderer.outputLength()), {77},
                    [&](auto&, StereoBuffer& out, int n) { renderer.render(out.left, out.right, n); });
}

TEST(Renderer, ShapesTheImpulseWithItsEnvelope) {
    const struct {
        const char* what;
        RenderParameters parameters;
        std::vector<std::pair<int, float>> levels;
    } cases[] = {
        {"straight",
         {.startLevel = 0.2f, .attackTime = 0.25f, .attackLevel = 1, .releaseTime = 0.5f, .releaseLevel = 0.5f},
         {{0, 0.2f}, {128, 0.6f}, {256, 1}, {448, 0.75f}, {700, 0.5f}, {1022, 0.5f}, {1023, 0}}},
        {"bent",
         {.attackTime = 0.5f, .attackLevel = 1, .attackCurve = -20, .releaseTime = 1, .releaseCurve = 20},
         {{256, 0.9545f}, {768, 1 - 0.0455f}}},
        {"an octave up", {.pitchFactor = 2, .attackLevel = 1, .releaseTime = 1}, {{0, 1}, {256, 0.5f}}},
        {"an attack of a tenth of a frame", {.attackTime = 1e-4f, .attackLevel = 1, .releaseTime = 1}, {{0, 0}, {1, 1}, {513, 0.5f}}},
        {"no release", {.attackLevel = 1, .releaseLevel = 0.25f}, {{0, 1}, {1, 0.25f}}},
    };
    // In "straight" the attack takes 0.25 * 1024 = 256 frames. The release takes half of the
    // remaining 768, so frame 448 is halfway from 1 to 0.5, at 0.75.
    const DecodedSamples raw = stereoOf(std::vector(1024, 1.0f), std::vector(1024, -0.5f));
    for (const auto& [what, parameters, levels] : cases) {
        const DecodedSamples output = render(raw, parameters);
        for (const auto& [frame, level] : levels) {
            EXPECT_NEAR(output.left[frame], level, 2e-4f) << what << ", frame " << frame;
            EXPECT_EQ(output.right[frame], -0.5f * output.left[frame]);
        }
    }
}

TEST(Renderer, ChangesThePitchByResampling) {
    const DecodedSamples raw = stereoOf({0, 2, 6, 4, 8}, {0, 0, 0, 0, 0});
    const auto at = [&](float factor) { return render(raw, {.pitchFactor = factor, .attackLevel = 1, .releaseLevel = 1}); };
    EXPECT_EQ(at(2.0f).left, (std::vector<float>{0, 6}));
    // Output frame 3 reads position 1.5, between 2 and 6, and gives 4. Frame 8 reads the last raw
    // frame, which has no successor to interpolate with, and is 0.
    EXPECT_EQ(at(0.5f).left, (std::vector<float>{0, 1, 2, 4, 6, 5, 4, 6, 0, 0}));
}

}  // namespace
