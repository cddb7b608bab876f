/*
 * Draws through the canvas onto small sheets in memory and compares single pixels, ink boxes and
 * ink areas with numbers worked out by hand. A case sets colours, widths or a clip box, draws, and
 * reads the result back through at(), inked() or inkedArea(). Order matters within a case, because
 * the canvas keeps its paints and its last path between calls: several tests change the paint and
 * call drawPath() to paint the same shape again. The later tests turn to bad numbers, empty clip
 * boxes, a canvas without memory and redrawing without allocation.
 */
#include "Sheet.h"
#include "support/allocation/AllocationCounter.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using std::numbers::pi;
constexpr PackedColor kBlack = packColor(0, 0, 0);
constexpr PackedColor kWhite = packColor(255, 255, 255);

TEST(Canvas, GlobalAlphaActsWhenAColourIsSetAndAttachResetsTheState) {
    Sheet sheet;
    // The alpha is multiplied in when a colour is set, and the result is truncated: 255 * 0.5 =
    // 127.5 gives 127, and the clear turns 200 into 100. Going back to 1.0 afterwards leaves the
    // stored fill colour as it was.
    sheet.setGlobalAlpha(0.5);
    sheet.setFillColor(10, 20, 30, 255);
    sheet.clearAll(1, 2, 3, 200);
    sheet.setGlobalAlpha(1.0);
    EXPECT_EQ(sheet.getFillColor(), 10u | 20u << 8 | 30u << 16 | 127u << 24);
    // A clear writes the colour as given next to the alpha: 1, 2, 3 is not scaled by 100 / 255.
    EXPECT_EQ(sheet.at(99, 0), (Rgba{1, 2, 3, 100}));

    // Each of these three settings would change the pixels checked below if it outlived
    // attachImage().
    sheet.setBlendMode(BlendMode::Plus);
    sheet.setClipBox(0, 0, 1, 1);
    sheet.setLineWidth(20);
    sheet.attachImage(sheet.getImage());
    // The sheet has a negative stride, so its top row lies last in the block, and firstRow has to
    // point there.
    EXPECT_EQ(sheet.getImage().firstRow, sheet.address(0, 0));
    sheet.drawRectangle(10.5, 10.5, 20.5, 20.5);
    // After the reset the line is black and one pixel wide and the fill is white. The edge at y =
    // 10.5 therefore covers row 10 exactly, from 10.0 to 11.0, and row 11 is pure fill.
    EXPECT_EQ(sheet.at(15, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(sheet.at(15, 11), (Rgba{255, 255, 255, 255}));
}

TEST(Canvas, TheClipBoxHoldsItsLastColumnForClearsAndImagesButNotForVectors) {
    Sheet white;
    white.clearAllPacked(kWhite);
    // Each entry pairs a drawing step with the ink expected inside the clip box 10, 5, 50, 40. The
    // vector rectangle ends at column 49 and row 39, one short of the clear and the image,
    // although it reaches far past the sheet on every side.
    const std::pair<std::function<void(Sheet&)>, Box> cases[] = {
        {[](Sheet& s) { s.clearClipBoxPacked(kWhite); }, {10, 5, 50, 40}},
        {[&](Sheet& s) { s.blendImage(white.getImage(), 0, 0); }, {10, 5, 50, 40}},
        {[](Sheet& s) { s.drawRectangle(-8e6, -8e6, 8e6, 8e6); }, {10, 5, 49, 39}},
    };
    for (const auto& [draw, expected] : cases) {
        Sheet sheet;
        // This box lies wholly off the sheet, so the first draw leaves no ink and the same sheet
        // can serve for the second.
        sheet.setClipBox(200, 200, 300, 300);
        draw(sheet);
        EXPECT_EQ(sheet.inked(), kNowhere);
        // The corners may come in either order: these count as 10, 5, 50, 40. The new box also
        // replaces the former one and is not cut to it.
        sheet.setClipBox(50, 40, 10, 5);
        draw(sheet);
        EXPECT_EQ(sheet.inked(), expected);
    }
}

TEST(Canvas, SnapsPointsAndBlendsSinglePixelsWithTheirAlphaTwice) {
    Sheet sheet;
    double x = -0.2, y = 7.9;
    sheet.snapToPixel(x, y);
    // A point moves to the centre of the pixel that holds it, rounding down and not towards zero:
    // -0.2 lies in pixel -1, whose centre is -0.5.
    EXPECT_EQ(std::pair(x, y), std::pair(-0.5, 7.5));

    sheet.blendPixel(3.9, 4.2, packColor(200, 100, 0, 128));  // (128 * 129) >> 8 = 64
    // An opaque colour loses nothing when its alpha counts twice: (255 * 256) >> 8 = 255.
    sheet.blendPixel(5, 4, packColor(200, 100, 1, 255));
    // Column 100 is the first one outside. In this bottom-up block its address would be that of
    // column 0 in row 3, so a pixel written there would stretch the ink box tested below.
    sheet.blendPixel(100, 4, kWhite);
    // The 64 from above scales the colour on the empty sheet: 200 * 64 / 255 = 50 and 100 * 64 /
    // 255 = 25.
    EXPECT_EQ(sheet.at(3, 4), (Rgba{50, 25, 0, 64}));
    EXPECT_EQ(sheet.at(5, 4), (Rgba{200, 100, 1, 255}));
    EXPECT_EQ(sheet.inked(), (Box{3, 4, 5, 4}));
}

TEST(Canvas, PathModesChooseGeometryAndPaint) {
    constexpr Rgba kNone{}, kFill{255, 0, 0, 255}, kLine{0, 0, 255, 255};
    // A negative width strokes nothing but keeps the fill, FillWithLinePaint fills in the line
    // colour even at width 0, and the unknown mode 5 draws nothing.
    const struct {
        DrawPathMode mode;
        double lineWidth;
        // The probes are (15, 15) in the middle, (15, 9) just above the top edge, where a stroke
        // of width 2 reaches but a fill does not, and (9, 15) beside the left side.
        Rgba inside, besideTopEdge, besideOpenEdge;
    } cases[] = {
        {DrawPathMode::Fill, 2, kFill, kNone, kNone},
        {DrawPathMode::Stroke, 2, kNone, kLine, kNone},
        {DrawPathMode::FillAndStroke, 2, kFill, kLine, kNone},
        {DrawPathMode::FillAndStroke, -2, kFill, kNone, kNone},
        {DrawPathMode::FillWithLinePaint, 0, kLine, kNone, kNone},
        {DrawPathMode{5}, 2, kNone, kNone, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Sheet sheet;
        sheet.setFillColor(255, 0, 0);
        sheet.setLineColor(0, 0, 255);
        sheet.setLineWidth(c.lineWidth);
        // The path has three lines and no closing one. A fill closes it by itself, a stroke does
        // not, so the left side stays bare.
        sheet.moveTo(10, 10);
        sheet.lineTo(20, 10);
        sheet.lineTo(20, 20);
        sheet.lineTo(10, 20);
        sheet.drawPath(c.mode);
        EXPECT_EQ(sheet.at(15, 15), c.inside);
        EXPECT_EQ(sheet.at(15, 9), c.besideTopEdge);
        EXPECT_EQ(sheet.at(9, 15), c.besideOpenEdge);
    }
}

TEST(Canvas, BlendModesFollowTheirFormulasAndTheShapeStaysInThePath) {
    // The ground is 100, 200, 0. With alpha 51 / 255 = 0.2, green goes from 200 to 180 and then to
    // 164. Invert and the unknown mode 77 blend like Alpha. Multiply takes green to 200 * 100 /
    // 255 = 78, then to 31. Xor of two opaque colours leaves nothing, so its second pass paints
    // onto an empty pixel.
    const struct {
        BlendMode mode;
        unsigned alpha;
        Rgba once, twice;
    } cases[] = {
        {BlendMode::Alpha, 51, {100, 180, 40, 255}, {100, 164, 72, 255}},
        {BlendMode::Invert, 51, {100, 180, 40, 255}, {100, 164, 72, 255}},
        {BlendMode{77}, 51, {100, 180, 40, 255}, {100, 164, 72, 255}},
        {BlendMode::Plus, 255, {200, 255, 200, 255}, {255, 255, 255, 255}},
        {BlendMode::Plus, 51, {120, 220, 40, 255}, {140, 240, 80, 255}},
        {BlendMode::Multiply, 255, {39, 78, 0, 255}, {15, 31, 0, 255}},
        {BlendMode::Difference, 255, {0, 100, 200, 255}, {100, 0, 0, 255}},
        {BlendMode::Xor, 255, {0, 0, 0, 0}, {100, 100, 200, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Sheet sheet;
        sheet.clearAll(100, 200, 0);
        // Without a line colour no outline mixes into the pixels at the edge, which are probed
        // below.
        sheet.clearLineColor();
        sheet.setFillColor(100, 100, 200, c.alpha);
        sheet.setBlendMode(c.mode);
        // The corners are given in reverse. The shape covers columns 10 to 20 and rows 10 to 19,
        // so (21, 19) has to keep the ground.
        sheet.drawRectangle(21, 20, 10, 10);
        EXPECT_TRUE(isNear(sheet.at(10, 10), c.once));
        // The rectangle is still in the path, so this blends it a second time over its own result.
        sheet.drawPath(DrawPathMode::Fill);
        EXPECT_TRUE(isNear(sheet.at(20, 19), c.twice));
        EXPECT_EQ(sheet.at(21, 19), (Rgba{100, 200, 0, 255}));
    }
}

TEST(Canvas, EdgeCoverageGoesThroughTheGamma) {
    Sheet sheet;
    sheet.clearLineColor();
    // The left edge at 10.5 covers half of column 10, and half of 255 is about 128.
    sheet.drawRectangle(10.5, 0, 20, 1);
    // The coverage is raised to this power: 0.5 * 0.5 = 0.25, or 64 of 255. Row 0 was drawn before
    // and keeps its 128.
    sheet.setCoverageGamma(2.0);
    sheet.drawRectangle(10.5, 1, 20, 2);
    EXPECT_NEAR(sheet.at(10, 0)[0], 128, 1);
    EXPECT_NEAR(sheet.at(10, 1)[0], 64, 1);
}

TEST(Canvas, ShapesHaveTheirAreaAndPlace) {
    constexpr double kCut = 1.0 - pi / 4.0;  // what rounding takes from a corner of radius 1
    // A right-angled triangle with sides of 40 and 30: closed it holds 600 pixels, as an open line
    // it is 70 long.
    static constexpr double kCorner[] = {10, 10, 50, 10, 50, 40};
    // Radii that are too large are cut to fit: 90 on a square of 40 becomes 20, a circle of area
    // pi * 400. The arc is filled up to its chord, a quarter disc less its triangle. The ring
    // sector takes a start and a sweep; since y grows downwards, pi and pi give the upper half,
    // (1600 - 400) * pi / 2. The star with two points is a rhombus, 80 * 40 / 2 = 1600.
    const struct {
        void (*draw)(Sheet&);
        // The polyline is 70 long and 4 wide, which makes 280, and its two round ends add pi * 4.
        // At the bend the strips overlap in a 2 by 2 square, while the round join adds just a
        // quarter disc outside, so 4 * kCut is lost.
        double lineWidth, area;
        Box box;
    } cases[] = {
        {[](Sheet& s) { s.drawTriangle(10, 10, 50, 10, 10, 40); }, 0, 600, {10, 10, 49, 39}},
        {[](Sheet& s) { s.drawPolygon(kCorner, 3); }, 0, 600, {10, 10, 49, 39}},
        {[](Sheet& s) { s.drawPolygon(nullptr, 0); }, 2, 0, kNowhere},
        {[](Sheet& s) { s.drawRoundedRect(90, 50, 10, 10, 15); }, 0, 3200 - 4 * 225 * kCut, {10, 10, 89, 49}},
        {[](Sheet& s) { s.drawRoundedRect(0, 0, 40, 40, 90); }, 0, pi * 400, {0, 0, 39, 39}},
        {[](Sheet& s) { s.drawRoundedRectXY(10, 10, 90, 50, 30, 10); }, 0, 3200 - 4 * 300 * kCut, {10, 10, 89, 49}},
        {[](Sheet& s) { s.drawRoundedRectCorners(0, 0, 90, 30, 30, 20, 0, 0); }, 0, 2700 - 1300 * kCut, {0, 0, 89, 29}},
        {[](Sheet& s) { s.drawRoundedRectCornersXY(10, 10, 50, 10, 70, 40, 10, 40, 20, 0, 0, 0); },
         0,
         1500 - 400 * kCut,
         {10, 10, 69, 39}},
        {[](Sheet& s) { s.drawEllipse(50, 50, 40, 20); }, 0, pi * 800, {10, 30, 89, 69}},
        {[](Sheet& s) { s.drawArc(50, 50, 40, 40, 0, pi / 2); }, 0, 1600 * (pi / 4 - 0.5), {50, 50, 89, 89}},
        {[](Sheet& s) { s.drawRingSector(50, 50, 40, 40, 20, 20, pi, pi); }, 0, pi * 600, {10, 10, 89, 49}},
        {[](Sheet& s) { s.drawStar(50, 50, 20, 40, 0, 2); }, 0, 1600, {10, 30, 89, 69}},
        {[](Sheet& s) { s.drawStar(50, 50, 20, 40, 0, -1); }, 2, 0, kNowhere},
        // Strokes: length times width, and the round ends. None of these may be filled.
        {[](Sheet& s) { s.drawLine(20, 50, 80, 50); }, 10, 600 + pi * 25, {15, 45, 84, 54}},
        {[](Sheet& s) { s.drawPolyline(kCorner, 3); }, 4, 280 + pi * 4 - 4 * kCut, {8, 8, 51, 41}},
        {[](Sheet& s) { s.drawCurve3(10, 10, 50, 90, 90, 10); }, 4, 4 * 118.32 + pi * 4, {8, 8, 91, 51}},
        {[](Sheet& s) { s.drawCurve4(10, 10, 10, 90, 90, 90, 90, 10); }, 4, 4 * 160 + pi * 4, {8, 8, 91, 71}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Sheet sheet;
        // White like the default fill, because inkedArea() reads levels of green. A stroke that
        // was also filled would then show up as too much area.
        sheet.setLineColorPacked(kWhite);
        sheet.setLineWidth(c.lineWidth);
        c.draw(sheet);
        // The tolerance is one percent of the area, so the cases with area 0 may leave no ink at
        // all.
        EXPECT_NEAR(sheet.inkedArea(), c.area, 0.01 * c.area);
        EXPECT_EQ(sheet.inked(), c.box);
    }
}

TEST(Canvas, RoundedCornersAreCountedClockwiseFromTheTopLeft) {
    for (int corner = 0; corner < 4; ++corner) {
        Sheet sheet(30, 30);
        const auto radius = [corner](int k) { return k == corner ? 10.0 : 0.0; };
        sheet.drawRoundedRectCorners(0, 0, 30, 30, radius(0), radius(1), radius(2), radius(3));
        // Corners 1 and 2 are on the right, 2 and 3 at the bottom. A radius of 10 clears the
        // outermost pixel of its corner.
        EXPECT_EQ(sheet.at(corner == 1 || corner == 2 ? 29 : 0, corner >= 2 ? 29 : 0), Rgba{}) << corner;
    }
}

// Over 256 pixels, column i shows ramp entry i.
TEST(Gradient, RampsFollowTheProfile) {
    // Each level is a column with its gray value. The fill and line ramps start one entry apart:
    // level 1 comes at column 3 for the fill and at 2 for the line. Profile 0.5 squeezes the ramp
    // into the middle half, 0.0 makes it a step after column 128, and 9.0 still runs from 0 to
    // 255.
    const struct {
        DrawPathMode paint;
        double profile;
        std::vector<std::pair<int, int>> levels;
    } cases[] = {
        {DrawPathMode::Fill, 1.0, {{2, 0}, {3, 1}, {128, 127}, {254, 254}, {255, 255}}},
        {DrawPathMode::FillWithLinePaint, 1.0, {{1, 0}, {2, 1}, {128, 127}, {255, 254}}},
        {DrawPathMode::Fill, 0.5, {{65, 0}, {66, 1}, {190, 253}, {191, 255}}},
        {DrawPathMode::Fill, 0.0, {{128, 0}, {129, 255}}},
        {DrawPathMode::Fill, 9.0, {{0, 0}, {128, 127}, {255, 255}}},
    };
    for (const auto& c : cases) {
        Sheet sheet(256, 1);
        // Drawn first just to get the rectangle into the path. The gradients set afterwards are
        // painted over it by drawPath().
        sheet.drawRectangle(0, 0, 256, 1);
        sheet.setFillLinearGradient(0, 0, 256, 0, kBlack, kWhite, c.profile);
        sheet.setLineLinearGradient(0, 0, 256, 0, kBlack, kWhite, c.profile);
        sheet.drawPath(c.paint);
        for (const auto& [x, level] : c.levels)
            EXPECT_EQ(sheet.at(x, 0), (Rgba{level, level, level, 255})) << &c - cases << " at " << x;
    }
}

TEST(Gradient, IsPlacedAlongItsLineOrAroundItsCentreUntilAColourIsSet) {
    constexpr PackedColor kRed = packColor(255, 0, 0), kGreen = packColor(0, 255, 0), kBlue = packColor(0, 0, 255);
    Sheet sheet;
    sheet.clearLineColor();
    sheet.setGlobalAlpha(0.5);
    // The line runs from y = 20 to y = 80, so x plays no part. Row 19 lies before it and shows the
    // first colour, row 80 lies past it and shows the last, both at half opacity.
    sheet.setFillLinearGradient3(0, 20, 0, 80, kRed, kGreen, kBlue);
    EXPECT_EQ(sheet.getFillColor(), kBlack);
    sheet.drawRectangle(0, 0, 100, 100);
    EXPECT_EQ(sheet.at(90, 19), (Rgba{127, 0, 0, 127}));
    EXPECT_TRUE(isNear(sheet.at(5, 65), {0, 61, 66, 127}));  // entry 45.5 * 256 / 60 = 194
    EXPECT_EQ(sheet.at(5, 80), (Rgba{0, 0, 127, 127}));

    sheet.setGlobalAlpha(1.0);
    // The halves put the centre in the middle of pixel (40, 50). Pixel (52, 34) is 12 to the right
    // and 16 up, so 20 away: half the radius, hence level 127.
    sheet.setFillRadialGradient(40.5, 50.5, 40, kBlack, kWhite);
    sheet.setLineRadialGradient3(40.5, 50.5, 40, kRed, kGreen, kBlue);
    sheet.drawPath(DrawPathMode::Fill);
    EXPECT_EQ(sheet.at(40, 50)[0], 0);
    EXPECT_EQ(sheet.at(52, 34)[0], 127);  // 20 pixels out
    EXPECT_EQ(sheet.at(99, 99)[0], 255);

    // A plain colour replaces the fill gradient alone. The line gradient remains and shows its
    // middle colour at the same pixel.
    sheet.setFillColor(1, 2, 3);
    sheet.drawPath(DrawPathMode::Fill);
    EXPECT_EQ(sheet.at(52, 34), (Rgba{1, 2, 3, 255}));
    sheet.drawPath(DrawPathMode::FillWithLinePaint);
    EXPECT_EQ(sheet.at(52, 34), (Rgba{0, 255, 0, 255}));
}

TEST(Canvas, AbsurdNumbersDrawNothing) {
    Sheet image(4, 4);
    image.clearAllPacked(kWhite);
    const CanvasImage picture = image.getImage();
    // Besides the two that are not finite, both other values lie beyond the range of a 32-bit
    // integer.
    for (const double bad : {double{NAN}, double{INFINITY}, -1e300, 3e9}) {
        SCOPED_TRACE(bad);
        Sheet sheet;
        // A transformed image draws nothing before it has a blend colour, so without this line the
        // image calls below would prove nothing.
        sheet.setImageBlendColor(kWhite);
        sheet.drawLine(5, 5, bad, 50);
        sheet.drawRoundedRect(5, 5, 50, 50, bad);
        sheet.drawRoundedRectCornersXY(5, 5, 50, 5, bad, 50, 5, 50, 1, 1, 1, 1);
        sheet.drawEllipse(50, 50, bad, 10);
        sheet.drawRingSector(bad, 50, 9, 9, 5, 5, bad, bad);
        sheet.drawCurve4(0, 0, bad, 0, 9, 9, 50, 50);
        sheet.blendPixel(bad, 5, kWhite);
        sheet.blendImage(picture, 5, bad);
        // Cutting the source to column 0 moves the target right by 2^31, which no longer fits an
        // int.
        sheet.copyImage(picture, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 5, 5);
        sheet.transformWholeImage(picture, 0, 0, bad, 50);
        sheet.transformImage(picture, 2, 0, 2, 4, 0, 0, 50, 50);
        sheet.fillPathWithWholeImage(picture, 0, 0, 1e-9, 50);
        const double flat[] = {5, 5, 20, 20, 35, 35};  // singular
        sheet.transformWholeImageToParallelogram(picture, flat);
        for (const FontRenderType type : kRenderTypes) {
            // First a good font at a bad place, then a bad height at a good place.
            kRegular.select(sheet, 12, type);
            sheet.drawText(bad, 20, "Text");
            kRegular.select(sheet, bad, type);
            sheet.drawText(20, 20, "Text");
        }
        // These settings come after the other shapes because they suppress drawing: even a sound
        // rectangle leaves no ink under them, and neither does a clear under the bad clip box. A
        // shape placed later would prove nothing.
        sheet.setLineWidth(bad);
        sheet.setFillRadialGradient(50, 50, bad, kWhite, kWhite, bad);
        sheet.drawRectangle(5, 5, 50, 50);
        sheet.setClipBox(bad, bad, bad, bad);
        sheet.clearClipBoxPacked(kWhite);
        EXPECT_EQ(sheet.inked(), kNowhere);
    }
}

TEST(Canvas, TextStaysOutOfAnEmptyClipBox) {
    Sheet sheet;
    // The box is off the sheet while the text is centred on it, so glyphs that ignored the box
    // would land in the block and be seen.
    sheet.setClipBox(200, 200, 300, 300);
    for (const FontRenderType type : kRenderTypes) {
        kBold.select(sheet, 40, type);
        sheet.setTextAlignment(TextAlignX::Center, TextAlignY::Center);
        sheet.drawText(50, 50, "WMW");
    }
    EXPECT_EQ(sheet.inked(), kNowhere);
}

TEST(Canvas, WithoutABlockEverythingIsHarmless) {
    Sheet image(4, 4);
    AggCanvas canvas;
    // In the first round the canvas has never been attached. The second follows an attach() with a
    // null block but a plausible size, which has to count as no block too.
    for (int round = 0; round < 2; ++round) {
        canvas.clearAllPacked(kWhite);
        canvas.clearClipBoxPacked(kWhite);
        canvas.drawRectangle(-5, -5, 50, 50);
        canvas.blendImage(image.getImage(), 0, 0);
        kRegular.select(canvas, 12, FontRenderType::Lcd);
        canvas.drawText(-2, -2, "Text");
        EXPECT_TRUE(canvas.getImage().isEmpty());
        canvas.attach(nullptr, 10, 10, -40);
    }
}

TEST(Canvas, SteadyRedrawingAllocatesNothing) {
    Sheet picture(8, 8);
    picture.clearAllPacked(kWhite);
    Sheet sheet;
    const auto draw = [&] {
        sheet.setLineWidth(2);
        sheet.drawRoundedRect(5, 5, 60, 60, 8);
        sheet.drawArc(50, 50, 30, 20, 0, 2);
        sheet.setFillLinearGradient(0, 0, 0, 100, kWhite, kBlack, 1.0);
        sheet.drawRectangle(0, 0, 80, 80);
        sheet.setImageBlendColor(kWhite);
        sheet.transformWholeImage(picture.getImage(), 0, 0, 90, 90);
        for (const FontRenderType type : kRenderTypes) {
            kRegular.select(sheet, 12, type);
            sheet.drawText(10, 50, "Gain -12.5 dB");
        }
    };
    // The first round may allocate, for example to fill the glyph cache. The counter is created
    // after it, and the second round asks for the very same shapes, fonts and sizes.
    draw();
    const AllocationCounter counter;
    draw();
    EXPECT_EQ(counter.count(), 0);
}

}  // namespace
