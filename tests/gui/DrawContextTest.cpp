/*
 * Tests the drawing context by drawing on black and reading pixels back. Most tests compare either
 * single pixels or the box around everything drawn, which shows position, size and clipping at
 * once. Each test gets a fresh context, but within a test, wiping only repaints the surface:
 * offset, clip, font and line width set earlier stay in force for later shapes.
 */
#include "canvas/AggCanvas.h"
#include "gui/PixelFilters.h"
#include "support/gui/Probe.h"

#include <gtest/gtest.h>

namespace Moxel {
namespace {

class DrawContext : public testing::Test {
protected:
    DrawContext() { wipe(); }

    void wipe() { context.fillAll(kBlackColor); }
    CColor at(int x, int y) { return context.getPixelColor(x, y); }

    /// The box around every pixel that is not black.
    CRect ink() {
        // Starts inside out, so that the first pixel found sets all four sides. With nothing drawn
        // it stays that way, and the tests see it as empty. Right and bottom lie one past the last
        // pixel: a lone pixel at 5, 4 gives 5, 4, 6, 5. Only the first 160 columns and 120 rows
        // are searched, so tests must draw there.
        CRect box{999, 999, 0, 0};
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                if (at(x, y) != kBlackColor)
                    box = {std::min<double>(box.left, x), std::min<double>(box.top, y), std::max(box.right, x + 1.0),
                           std::max(box.bottom, y + 1.0)};
        return box;
    }

    CDrawContext context;
};

TEST_F(DrawContext, EveryShapeFollowsTheOffset) {
    const CRect rect{10, 10, 30, 50};
    const CPoint corners[] = {{10, 10}, {30, 10}, {30, 50}, {10, 50}};
    // Corners as fractions of the rectangle they are drawn into, so these four fill it.
    const CPoint unit[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::function<void()> shapes[] = {
        [&] { context.drawRect(rect, kDrawFilled); },
        [&] { context.drawRoundRect(rect, 4, kDrawFilled); },
        [&] {
            // This call includes its far edges, so it gets 29 and 49 to cover the same box as the
            // others.
            context.drawRoundRectCorners({10, 10, 29, 49}, 1, 2, 3, 4, kDrawFilled);
        },
        [&] { context.drawEllipse(rect, kDrawFilled); },
        [&] { context.drawArc(rect, 0, 360, kDrawFilled); },
        [&] { context.drawPolygon(corners, kDrawFilled); },
        [&] { context.drawRelativePolygon(unit, rect, kDrawFilled); },
        [&] { context.drawLine(10.5, 10.5, 29.5, 49.5); },
        [&] {
            // Half coordinates are the centres of pixels, so the lines reach from column 10 to 29
            // and from row 10 to 49.
            context.moveTo({10.5, 10.5}), context.lineTo({29.5, 10.5}), context.lineTo({29.5, 49.5});
        },
        [&] {
            context.drawCurve({10.5, 10.5}, {29.5, 49.5}, 1.0f);
        },
    };
    // Moves the box from 10, 10, 30, 50 to 110, 15, 130, 55, which every shape must fill exactly.
    context.setOffset({100, 5});
    for (const auto& shape : shapes) {
        wipe();
        context.setFillColor(kRedColor);
        context.setFrameColor(kGreenColor);
        shape();
        EXPECT_EQ(ink(), CRect(110, 15, 130, 55)) << &shape - shapes;
    }
}

TEST_F(DrawContext, TheStyleChoosesFillAndOutline) {
    const std::tuple<CDrawStyle, CColor, CColor> cases[] = {{kDrawStroked, kBlackColor, kGreenColor},
                                                            {kDrawFilled, kRedColor, kBlackColor},
                                                            {kDrawFilledAndStroked, kRedColor, kGreenColor}};
    context.setFillColor(kRedColor);
    context.setFrameColor(kGreenColor);
    context.setLineWidth(2);
    for (const auto& [style, inside, outline] : cases) {
        wipe();
        context.drawRect({10, 10, 30, 30}, style);
        EXPECT_EQ(at(20, 20), inside) << style;
        // A line of width 2 lies half on each side of the edge at 10. Column 9 is outside the
        // rectangle, so only the outline can colour it.
        EXPECT_EQ(at(9, 20), outline) << style;
    }
}

TEST_F(DrawContext, AdditiveModeAddsToWhatIsThere) {
    context.fillAll({100, 0, 0, 255});
    context.setDrawMode(kAdditiveMode);
    context.setFillColor({50, 60, 0, 255});
    context.drawRect({0, 0, 10, 10}, kDrawFilled);
    // Red adds up to 100 + 50 and green to 0 + 60, while the alpha stays at 255.
    EXPECT_EQ(at(5, 5), (CColor{150, 60, 0, 255}));
}

TEST_F(DrawContext, CurvesBendAndRunOnlyToTheRight) {
    context.setLineWidth(3);
    // The first curve runs to the left and the second is less than a pixel wide; neither may leave
    // a mark.
    context.drawCurve({100, 10}, {10, 50}, 0.0f);
    context.drawCurve({10, 10}, {10.9, 50}, 0.0f);
    EXPECT_TRUE(ink().isEmpty());

    context.drawPowerCurve({0, 0}, {100, 100}, 1.0f);
    context.drawPowerCurve({0, 0}, {100, 100}, -1.0f);
    // Opposite curvatures bend away from the diagonal to opposite sides. Halfway along they pass
    // 25 and 75, and the middle, where a straight line would run, stays black.
    EXPECT_EQ(at(50, 25), kWhiteColor);
    EXPECT_EQ(at(50, 75), kWhiteColor);
    EXPECT_EQ(at(50, 50), kBlackColor);
}

TEST_F(DrawContext, TextIsAlignedInItsRectangle) {
    context.setFont(defaultFont(), 20);
    context.setOffset({20, 10});
    const auto inkOf = [&](TextAlign align) {
        wipe();
        context.drawString("HH", {0, 0, 100, 40}, true, align);
        return ink();
    };
    // With the offset the rectangle spans 20 to 120 across and 10 to 50 down, so its centre is 70,
    // 30. The tolerance leaves room for the space around the letters.
    EXPECT_NEAR(inkOf(TextAlign::Left).left, 20, 2);
    EXPECT_NEAR(inkOf(TextAlign::Right).right, 120, 2);
    EXPECT_NEAR(inkOf(TextAlign::Center).getCenter().x, 70, 1.5);
    EXPECT_NEAR(inkOf(TextAlign::Center).getCenter().y, 30, 1.5);
}

TEST_F(DrawContext, TextIsClippedAndLeavesClipAndColoursAsTheyWere) {
    context.setFillColor(kBlueColor);
    context.setClipRect({0, 0, 50, 100});
    context.setFont(defaultFont(), 40, kBoldFace);
    // Letters of size 40 are far taller than the ten rows of the rectangle, and the text is cut by
    // both the rectangle and the clip, which share 10, 20, 50, 30.
    context.drawString("MMMM", {10, 20, 100, 30}, true, TextAlign::Left);
    EXPECT_FALSE(ink().isEmpty());
    EXPECT_TRUE(CRect(10, 20, 50, 30).contains(ink())) << testing::PrintToString(ink());
    EXPECT_EQ(context.getClipRect(), CRect(0, 0, 50, 100));
    // Text has a colour of its own, so the canvas must have its former fill colour back
    // afterwards.
    EXPECT_EQ(context.getCanvas()->getFillColor(), kBlueColor.packed());
}

TEST_F(DrawContext, TextTakesItsAlphaOnceAndFillsAClipOfOneRow) {
    context.setFontColor(kWhiteColor.withAlpha(130));
    context.setClipRect({0, 50, 100, 51});
    // The LCD filter leaves a full cover at 251.
    for (const auto& [font, level] : {std::pair{defaultFont(), 130 * 251 / 255}, {defaultGrayFont(), 130}}) {
        wipe();
        context.setFont(font, 60, kBoldFace);
        context.drawString("I", {0, 0, 100, 100}, true, TextAlign::Center);
        EXPECT_NEAR(at(50, 50).green, level, 1);
        EXPECT_EQ(ink().getHeight(), 1);
    }
}

TEST_F(DrawContext, LinesOfTextAreCentredWhenTheyFitAndCutWhenNot) {
    context.setFont(defaultFont(), 20);
    context.drawMultiLineString("H\nH\nH", {0, 0, 100, 100}, true, TextAlign::Left);
    // Three lines of 20 fit into 100 and are centred. The ink reaches from the top of the first
    // capital to the foot of the last: two line steps and one capital, 54 in all.
    EXPECT_NEAR(ink().getCenter().y, 51, 1.5);
    EXPECT_NEAR(ink().getHeight(), 2 * 20 + 14, 1.5);  // capitals are 0.69 of the size

    wipe();
    // Three lines need 60 and only 55 are there, so the text starts at the top and the third line
    // is left out.
    context.drawMultiLineString("H\nH\nH", {0, 0, 100, 55}, true, TextAlign::Left);
    EXPECT_NEAR(ink().top, 4, 1.5);
    EXPECT_NEAR(ink().getHeight(), 20 + 14, 1.5);
}

TEST_F(DrawContext, OnlyTheBoldStyleSelectsTheBoldFace) {
    const auto widthIn = [&](int style) {
        context.setFont(defaultFont(), 20, style);
        return context.getStringWidth("illegible");
    };
    EXPECT_GT(widthIn(kBoldFace), widthIn(kRegularFace) + 3);
    // Style 2 is neither of the named faces here and has to measure like the regular one.
    EXPECT_EQ(widthIn(2), widthIn(kRegularFace));
}

TEST_F(DrawContext, PixelsAreBlendedARowAboveAndFilteredWithinTheBitmap) {
    context.blendPixel(5, 5, kRedColor);
    // The pixel asked for at row 5 lands in row 4.
    EXPECT_EQ(ink(), CRect(5, 4, 6, 5));

    context.fillAll({210, 60, 30, 200});
    // The rectangle is inside out and reaches beyond the corner, so only pixels 0 and 1 each way
    // change. The mean of 210, 60 and 30 is 100, and halfway to it lie 155, 80 and 65; alpha
    // stays.
    desaturateRect(*context.getCanvas(), {2, 2, -50, -50}, 0.5f);
    // Cut at the bitmap's last pixel, 999. This filter halves the alpha as well. Reading beyond
    // the edge gives zeros.
    scaleRectChannels(*context.getCanvas(), {998, 998, 2000, 2000}, 0.5f);
    EXPECT_EQ(at(1, 1), (CColor{155, 80, 65, 200}));
    EXPECT_EQ(at(2, 2), (CColor{210, 60, 30, 200}));
    EXPECT_EQ(at(999, 999), (CColor{105, 30, 15, 100}));
    EXPECT_EQ(at(1000, 0), (CColor{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Moxel
