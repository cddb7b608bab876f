/*
 * Checks how images reach a sheet: blended pixel by pixel, copied, or transformed by scaling,
 * mirroring and turning. The sources are sheets too, handed over through getImage(), so at() reads
 * source and result alike. Expected values come either from the matching source pixel or from a
 * blending formula. Transformed images need setImageBlendColor() first, and the path that such a
 * call leaves behind can be filled again with another image.
 */
#include "Sheet.h"

#include <cmath>
#include <random>

namespace {

// Used as the blend colour of images, where its alpha makes them visible. Its black does not
// darken them in the default image blend mode.
constexpr PackedColor kOpaque = packColor(0, 0, 0, 255);

/// An opaque image whose pixel (x, y) is (10 + 20 x, 10 + 20 y, 77).
struct Chart : Sheet {
    // No two pixels are alike, so a result tells which source pixel it came from, even after
    // mirroring or a turn. The largest values are 150 and 110, at (7, 5).
    Chart() : Sheet(8, 6) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                put(x, y, {10 + 20 * x, 10 + 20 * y, 77, 255});
    }
};

// The rows are of odd length and hold runs of clear and opaque pixels, to reach every branch of the block loops.
TEST(Image, BlendsAndAddsPremultipliedPixelsScaledByTheCover) {
    // The seed is fixed, so every run sees the same pixels.
    std::mt19937 random(1);
    const auto upTo = [&random](int most) { return static_cast<int>(random() % (most + 1)); };
    Sheet image(23, 9);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 23; ++x) {
            const int alpha = x < 5 ? 0 : x < 13 ? 255 : upTo(255);
            // No colour exceeds its alpha, as premultiplied pixels require. With alpha 0 this
            // leaves all four values at zero.
            image.put(x, y, {upTo(alpha), upTo(alpha), upTo(alpha), alpha});
        }
    }

    constexpr Rgba kGround{200, 90, 10, 220};
    for (const BlendMode mode : {BlendMode::Alpha, BlendMode::SrcOver, BlendMode::Plus}) {
        // The cover is the global alpha on a scale of 255, truncated: 0.5 gives 127.
        for (const auto& [globalAlpha, cover] : {std::pair{1.0, 255.0}, {0.5, 127.0}}) {
            Sheet sheet(30, 12);
            sheet.clearAll(kGround[0], kGround[1], kGround[2], kGround[3]);
            sheet.setBlendMode(mode);
            sheet.setGlobalAlpha(globalAlpha);
            // The position is cut to whole pixels, so 3.9 means column 3.
            sheet.blendImage(image.getImage(), 3.9, 2);
            for (int i = 0; i < 23 * 9; ++i) {
                const Rgba source = image.at(i % 23, i / 23);
                // Plus keeps the whole ground and relies on the cap at 255 below. The other modes
                // keep what the source leaves open: an opaque pixel at cover 127 keeps 1 - 127 /
                // 255 = 0.502, so the ground's 200 adds 100.4.
                const double kept = mode == BlendMode::Plus ? 1.0 : 1.0 - source[3] * cover / (255.0 * 255.0);
                Rgba expected;
                for (int c = 0; c < 4; ++c)
                    expected[c] = std::min(255, static_cast<int>(source[c] * cover / 255.0 + kGround[c] * kept + 0.5));
                ASSERT_TRUE(isNear(sheet.at(3 + i % 23, 2 + i / 23), expected)) << i;
            }
            // The image's 23 columns end at 25, so column 26 must be untouched.
            EXPECT_EQ(sheet.at(26, 2), kGround);
        }
    }
}

// A grid's ground is such a veil, and most of what lies under it is dark: those blocks take a shorter way.
TEST(Image, AVeilOfTheFaintestBlackDimsOnlyLevelsFromTheMiddleUp) {
    constexpr int kWidth = 256;
    const auto under = [](int x, int y) {
        // The first row crosses from dark to bright. In the second, x or 255 - x is always above
        // 127, so no pixel is wholly dark. In the third, no colour exceeds 127, but every fifth
        // alpha is 254.
        const Rgba rows[] = {{x, x, x, 255}, {x, 255 - x, 77, 255}, {x / 2, x / 3, x / 4, x % 5 == 0 ? 254 : 255}};
        return rows[y];
    };
    Sheet veil(kWidth, 3);
    veil.clearAll(0, 0, 0, 1);
    Sheet sheet(kWidth, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < kWidth; ++x)
            sheet.put(x, y, under(x, y));
    sheet.blendImage(veil.getImage(), 0, 0);

    // Level 127 becomes 126.5 and rounds back to 127, while 128 becomes 127.5, just under the
    // half, and drops to 127. Alpha gains the veil's own 1, so 255 and 254 both stay as they are.
    const auto dimmed = [](int level) { return static_cast<int>(std::lround(level * 254 / 255.0)); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba was = under(x, y);
            const Rgba expected{dimmed(was[0]), dimmed(was[1]), dimmed(was[2]), 1 + dimmed(was[3])};
            ASSERT_EQ(sheet.at(x, y), expected) << x << ", " << y;
        }
    }
}

TEST(Image, ACrossFadeOfOpaqueFramesStaysOpaque) {
    Chart chart;
    Sheet sheet(8, 6);
    for (unsigned share = 0; share < 256; ++share) {
        sheet.clearAllPacked(0);
        sheet.setBlendMode(BlendMode::Alpha);
        // The two shares add up to 255, and so must the rounded parts: with share 128, level 77
        // splits into 38.35 and 38.65, which round to 38 and 39. Truncating both would lose a
        // level.
        sheet.blendImage(chart.getImage(), 0, 0, 255 - share);
        sheet.setBlendMode(BlendMode::Plus);
        sheet.blendImage(chart.getImage(), 0, 0, share);
        ASSERT_EQ(sheet.bytes, chart.bytes) << share;
    }
}

TEST(Image, RectanglesAreInclusiveAndCutToTheImageAndTheCanvas) {
    Chart chart;
    // The first source is one column wide and three rows high. The second has its left beyond its
    // right and draws nothing, as the corners are not sorted. In the third, cutting 3 columns on
    // the left moves the target from 10 to 13.
    const struct {
        Box source;
        int x, y;
        Box expected;
    } cases[] = {
        {{2, 1, 2, 3}, 10, 20, {10, 20, 10, 22}},    {{3, 1, 2, 3}, 10, 20, kNowhere},
        {{-3, 0, 50, 50}, 10, 20, {13, 20, 20, 25}}, {{0, 0, 7, 5}, -2, 97, {0, 97, 5, 99}},
        {{8, 0, 12, 5}, 10, 20, kNowhere},
    };
    for (const auto& [source, x, y, expected] : cases) {
        Sheet sheet;
        sheet.blendImageRect(chart.getImage(), source[0], source[1], source[2], source[3], x, y);
        ASSERT_EQ(sheet.inked(), expected);
        if (expected != kNowhere) {
            EXPECT_EQ(sheet.at(expected[0], expected[1]),
                      chart.at(source[0] + expected[0] - x, source[1] + expected[1] - y));
        }
    }
}

TEST(Image, CopiesWithoutBlendingAndOntoItself) {
    // Source and target overlap. Shifting both ways shows that no row or column is overwritten
    // before it has been read.
    for (const int shift : {1, -1}) {
        Chart moved, original;
        // A clear pixel with colour left in it: blending would lose these values, a plain copy
        // keeps them. The global alpha must not matter either.
        moved.put(3, 3, {1, 2, 3, 0});
        original.put(3, 3, {1, 2, 3, 0});
        moved.setGlobalAlpha(0.1);
        moved.copyImage(moved.getImage(), 1, 1, 6, 4, 1 + shift, 1 + shift);
        for (int y = 1; y <= 4; ++y)
            for (int x = 1; x <= 6; ++x)
                ASSERT_EQ(moved.at(x + shift, y + shift), original.at(x, y));
    }
}

TEST(TransformedImage, AtItsOwnSizeIsReproducedOnceItHasAnOpacity) {
    Chart chart;
    for (const ImageFilter filter : {ImageFilter::Nearest, ImageFilter::Bilinear}) {
        Sheet sheet(8, 6);
        sheet.setImageFilter(filter);
        sheet.transformWholeImage(chart.getImage(), 0, 0, 8, 6);
        // No blend colour has been set yet, so the image has no opacity.
        EXPECT_EQ(sheet.inked(), kNowhere);

        sheet.setImageBlendColor(kOpaque);
        // Set after the blend colour, so it must not fade the image.
        sheet.setGlobalAlpha(0.5);
        sheet.transformWholeImage(chart.getImage(), 0, 0, 8, 6);
        EXPECT_EQ(sheet.bytes, chart.bytes);
    }
}

TEST(TransformedImage, IsMirroredTurnedAndCutToThePath) {
    Chart chart;
    Sheet sheet;
    sheet.setImageBlendColor(kOpaque);
    // Here the right and bottom edges of the source are exclusive: columns 2 to 5. The target runs
    // from 14 back to 10, so column 5 lands at 10.
    sheet.transformImage(chart.getImage(), 2, 0, 6, 6, 14, 10, 10, 16);
    EXPECT_EQ(sheet.at(10, 11), chart.at(5, 1));
    EXPECT_EQ(sheet.inked(), (Box{10, 10, 13, 15}));

    sheet.clearAllPacked(0);
    // Where the image's top left, top right and bottom right corners go. Its 8 columns run
    // downwards and its 6 rows to the left.
    const double quarterTurn[] = {56, 50, 56, 58, 50, 58};
    sheet.transformWholeImageToParallelogram(chart.getImage(), quarterTurn);
    EXPECT_EQ(sheet.at(55, 57), chart.at(7, 0));
    EXPECT_EQ(sheet.inked(), (Box{50, 50, 55, 57}));

    sheet.clearAllPacked(0);
    // The parallelogram is still in the path and limits the ink. Where the path reaches past the
    // image, at (55, 57), it is filled with black.
    sheet.fillPathWithWholeImage(chart.getImage(), 45, 50, 53, 56);
    EXPECT_EQ(sheet.at(50, 51), chart.at(5, 1));
    EXPECT_EQ(sheet.at(55, 57), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(sheet.inked(), (Box{50, 50, 55, 57}));

    // An empty image fills the path with black, replacing the image drawn before.
    sheet.fillPathWithImage(CanvasImage{}, 0, 0, 8, 6, 45, 50, 53, 56);
    EXPECT_EQ(sheet.at(50, 51), (Rgba{0, 0, 0, 255}));
}

TEST(TransformedImage, EveryFilterFollowsARampAndMixesBlackIntoTheBorder) {
    Sheet ramp(20, 20);
    for (int i = 0; i < 400; ++i)
        ramp.put(i % 20, i / 20, {i % 20 * 12, 200, 0, 255});
    for (int filter = 1; filter <= 10; ++filter) {
        SCOPED_TRACE(filter);
        Sheet sheet;
        sheet.setImageBlendColor(kOpaque);
        sheet.setImageFilter(ImageFilter{filter});
        sheet.transformWholeImage(ramp.getImage(), 0, 0, 100, 100);
        EXPECT_TRUE(isNear(sheet.at(50, 50), {115, 200, 0, 255}, 2));  // 9.6 pixels past the first centre
        // Row 0 lies 0.4 pixels above the first row's centre, so black from outside the image
        // pulls the 200 down.
        EXPECT_LT(sheet.at(50, 0)[1], 150);
    }
}

TEST(TransformedImage, ResamplingAveragesWhatShrinkingWouldSkip) {
    Sheet stripes(60, 60);
    for (int i = 0; i < 3600; ++i)
        stripes.put(i % 60, i / 60, {i % 3 == 1 ? 240 : 0, 0, 0, 255});
    // Shrinking by 3 puts the middle of target pixel 10 at 31.5, inside a bright column, so plain
    // sampling sees 240. Averaging three columns gives 240 / 3 = 80.
    for (const auto& [mode, red] : {std::pair{ImageResampleMode::Never, 240}, {ImageResampleMode::WhenShrinking, 80}}) {
        Sheet sheet;
        sheet.setImageBlendColor(kOpaque);
        sheet.setImageResampleMode(mode);
        sheet.transformWholeImage(stripes.getImage(), 0, 0, 20, 20);
        EXPECT_NEAR(sheet.at(10, 10)[0], red, 2);
    }
}

TEST(TransformedImage, TheBlendColourTintsAndFades) {
    Chart chart;
    Sheet sheet;
    sheet.setImageBlendMode(BlendMode::Multiply);
    // Multiply scales green by 51 / 255, a fifth, and removes blue. The alpha of 128 then halves
    // the rest.
    sheet.setImageBlendColor(packColor(255, 51, 0, 128));
    sheet.transformWholeImage(chart.getImage(), 0, 0, 8, 6);
    EXPECT_TRUE(isNear(sheet.at(7, 5), {150 / 2, 110 / 5 / 2, 0, 127}));
}

}  // namespace
