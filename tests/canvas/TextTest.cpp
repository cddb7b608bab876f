/*
 * Tests text on two levels: through the canvas, by widths and inked pixels, and through
 * CanvasFontEngine, by signatures, advances and raw glyph covers. TextSheet prepares the first
 * kind, load() and firstRowOf() the second. Expected sizes come from the font's own units, 2048 to
 * the em, so at height 2048 an advance equals its number in the font. Hinting rounds advances and
 * takes effect with the next font, so it is switched off before a font is chosen where exact
 * widths are compared.
 */
#include "Sheet.h"

#include "canvas/GlyphCache.h"

#include <cmath>
#include <span>

namespace {

using enum FontRenderType;

/// Draws white text in the regular font, on its baseline unless told otherwise.
struct TextSheet : Sheet {
    explicit TextSheet(FontRenderType type, double size = 40, double angle = 0.0) {
        // Without a line colour, outline glyphs get no stroke that would widen their ink.
        clearLineColor();
        setTextHinting(TextHinting::None);
        setTextAlignment(TextAlignX::Left, TextAlignY::Baseline);
        kRegular.select(*this, size, type, angle);
    }
};

bool load(CanvasFontEngine& engine, const char* name, FontRenderType kind, const TestFont& font = kRegular) {
    // The engine gets a pointer to bytes that the TestFont holds, and the fonts used here live
    // until the program ends.
    return engine.loadFont(name, 0, kind, font.data.data(), font.size());
}

/// The covers of a gray glyph's first row, with 10 zeros on the left of the origin.
std::vector<int> firstRowOf(CanvasFontEngine& engine, char character) {
    // The cache is new for each call, so no glyph drawn under earlier engine settings can be
    // returned.
    GlyphCache cache(engine, 1);
    const Glyph& glyph = *cache.glyph(character);
    // The glyph is stored as serialized scanlines. Shifting them by 10 leaves room on the left for
    // the filter, which spreads ink two places outwards.
    agg::serialized_scanlines_adaptor_aa8 rows(glyph.image.data(), static_cast<unsigned>(glyph.image.size()), 10, 0);
    agg::scanline_u8 row;
    rows.rewind_scanlines();
    // The row needs its range before the sweep writes into it.
    row.reset(rows.min_x(), rows.max_x());
    rows.sweep_scanline(row);
    // The spans have to fit into these 100 places; nothing below cuts them.
    std::vector<int> covers(100);
    for (const auto& span : std::span(row.begin(), row.num_spans()))
        std::copy_n(span.covers, span.len, covers.begin() + span.x);
    return covers;
}

TEST(Text, IsMeasuredAndAlignedAlikeInEveryRenderType) {
    const double width = 40 * (2 * kAdvanceOfH + kAdvanceOfI), height = 40 * kCapitalHeight;
    const double bearing = 40 * 168.0 / 2048.0;
    // Three names for one place: each anchor should put "HiH" on the same pixels. Top means the
    // height of a capital, about 27.5 at size 40.
    const struct {
        TextAlignX alignX;
        TextAlignY alignY;
        double x, y;
    } anchors[] = {{TextAlignX::Left, TextAlignY::Baseline, 10, 60},
                   {TextAlignX::Right, TextAlignY::Top, 10 + width, 60 - height},
                   {TextAlignX::Center, TextAlignY::Center, 10 + width / 2, 60 - height / 2}};
    for (const FontRenderType type : kRenderTypes) {
        for (const auto& anchor : anchors) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << &anchor - anchors);
            TextSheet sheet(type);
            EXPECT_NEAR(sheet.getTextWidth("HiH"), width, 0.03);
            sheet.setTextAlignment(anchor.alignX, anchor.alignY);
            sheet.drawText(anchor.x, anchor.y, "HiH");
            // The ink starts after the left bearing of 3.28, at column 13, and ends as far before
            // the full width. The baseline at 60 makes row 59 the last.
            const Box expected{int(10 + bearing), int(60 - height), int(10 + width - bearing), 59};
            EXPECT_TRUE(isNear(sheet.inked(), expected));
        }
    }
}

// Setting the font again is cheap when nothing changes, but each face must keep its own size.
TEST(Text, EachFaceKeepsItsSizeWhileAnotherIsInUse) {
    TextSheet sheet(Gray, 20);
    EXPECT_NEAR(sheet.getTextWidth("H"), 20 * kAdvanceOfH, 0.02);
    kBold.select(sheet, 30, Gray);
    const double bold = sheet.getTextWidth("H");
    for (int again = 0; again < 2; ++again) {
        // The regular face was last used at 20, so it has to be resized although the canvas
        // already stands at 30. The second pass repeats the same settings and must change nothing.
        kRegular.select(sheet, 30, Gray);
        EXPECT_NEAR(sheet.getTextWidth("H"), 30 * kAdvanceOfH, 0.02);
    }
    kBold.select(sheet, 30, Gray);
    EXPECT_EQ(sheet.getTextWidth("H"), bold);
    kBold.select(sheet, 20, Gray);
    EXPECT_LT(sheet.getTextWidth("H"), bold);
}

TEST(Text, HintingWaitsForTheNextFontAndThereIsNoKerning) {
    TextSheet sheet(Gray, 13);
    sheet.setTextHinting(TextHinting::Automatic);
    // The font was chosen before hinting was switched on, so its advance is still unrounded.
    EXPECT_NEAR(sheet.getTextWidth("H"), 13 * kAdvanceOfH, 0.02);
    kRegular.select(sheet, 13.7, Gray);
    // With hinting the advance is a whole number of pixels.
    EXPECT_NEAR(sheet.getTextWidth("H"), std::round(sheet.getTextWidth("H")), 1e-5);
    EXPECT_DOUBLE_EQ(sheet.getTextWidth("AV"), sheet.getTextWidth("A") + sheet.getTextWidth("V"));
}

TEST(Text, TruncationComesBeforeTheShiftAndOnlyOutlinesTurn) {
    // The angle of -0.5 leaves the outline upright, or the bytes compared below would differ.
    TextSheet truncated(Outline), placed(Outline, 40, -0.5), turned(Outline, 40, 1.5707963), upright(Gray, 40, 1.5);
    // Truncation gives 10 and 50, and the shift makes them 10.25 and 50.25. The other order would
    // lose the shift.
    truncated.drawText(10.7, 50.6, "H", true, 0.25, 0.25);
    placed.drawText(10.25, 50.25, "H");
    EXPECT_EQ(truncated.bytes, placed.bytes);

    turned.drawText(50, 50, "H");
    upright.drawText(50, 50, "H");
    EXPECT_TRUE(isNear(upright.inked(), {53, 22, 75, 49}));
    // A quarter turn runs the text downwards: the bearing of 3.3 now shows in the rows, from 53,
    // and the height of 27.5 in the columns, from 50 to 77.
    EXPECT_TRUE(isNear(turned.inked(), {50, 53, 77, 75}));
}

TEST(Text, OnlyGrayAndOutlineGlyphsFollowTheBlendMode) {
    // Inside the left stem of an H. An LCD sub-pixel is covered by 251 at most: k = (255 * 252) >> 8 = 251.
    const std::pair<FontRenderType, Rgba> cases[] = {{Mono, {200, 0, 50, 255}},
                                                     {Gray, {255, 100, 150, 255}},
                                                     {Lcd, {198, 1, 50, 9}},
                                                     {Outline, {255, 100, 150, 255}}};
    for (const auto& [type, expected] : cases) {
        TextSheet sheet(type, 80);
        sheet.clearAll(100, 100, 100, 9);
        sheet.setBlendMode(BlendMode::Plus);
        sheet.setFillColor(200, 0, 50);
        sheet.drawText(0, 80, "H");
        EXPECT_EQ(sheet.at(10, 40), expected);
    }
}

TEST(Text, LcdGlyphsRunRedGreenBlueAndStopBeforeTheLastColumn) {
    TextSheet sheet(Lcd, 80);
    sheet.drawText(0, 80, "H");
    const Rgba leftEdge = sheet.at(6, 40);
    // The stem begins at 6.56, inside this pixel. Blue, on the right, is covered most and red
    // least.
    EXPECT_TRUE(leftEdge[0] < leftEdge[1] && leftEdge[1] < leftEdge[2]);

    // The same clip box ends one column earlier for LCD glyphs.
    for (const auto& [type, right] : {std::pair{Lcd, 10}, {Gray, 11}}) {
        TextSheet clipped(type, 80);
        clipped.setClipBox(9, 30, 11, 35);
        clipped.drawText(0, 80, "H");
        EXPECT_EQ(clipped.inked(), (Box{9, 30, right, 35}));
    }
}

TEST(Text, WeightWidensStemsAndWidthScaleNarrowsGlyphs) {
    for (const FontRenderType type : {Gray, Lcd}) {
        TextSheet plain(type), heavy(type), narrow(type);
        heavy.setFontWeight(2.0);
        narrow.setFontWidthScale(2.0);
        for (TextSheet* sheet : {&plain, &heavy, &narrow})
            sheet->drawText(10, 50, "I");
        // An "I" is a single stem, so widening it by 2 pixels adds twice its height. A width scale
        // of 2.0 halves the ink but leaves the advance as it was.
        EXPECT_NEAR(heavy.inkedArea() - plain.inkedArea(), 2.0 * 40 * kCapitalHeight, 2.0);
        EXPECT_NEAR(narrow.inkedArea(), plain.inkedArea() / 2.0, 2.0);
        EXPECT_EQ(narrow.getTextWidth("I"), plain.getTextWidth("I"));
    }
}

TEST(Text, DecodesUtf8AndSkipsWhatIsMalformed) {
    TextSheet sheet(Outline, 2048);
    EXPECT_EQ(sheet.getTextWidth("\xC2\xB0"), 819);           // degree sign
    EXPECT_EQ(sheet.getTextWidth("\xE2\x80\x94"), 2048);      // em dash
    // The low 16 bits of this code are 0x0048, which is "H". A code cut to 16 bits would measure
    // 1479.
    EXPECT_EQ(sheet.getTextWidth("\xF0\x90\x81\x88"), 1536);  // U+10048 is missing, and must not take the place of H
    // Each text holds one H and must be as wide as H alone. A broken sequence adds no width and
    // must not swallow the letter after it. H also ends the escape before it, where a letter from
    // A to F would be read as another hex digit.
    for (const char* text : {"H", "\x80H\xBF", "\xE2\x80H", "H\xF0\x90", "\xC0\x80H", "\xFFH"})
        EXPECT_EQ(sheet.getTextWidth(text), 1479) << text;
}

TEST(Text, ARejectedFontLeavesOnlyTheCachedGlyphs) {
    Sheet fresh;
    fresh.drawText(10, 10, "H");
    EXPECT_EQ(fresh.inked(), kNowhere);

    TextSheet sheet(Gray);
    // Measuring H puts it into the cache. After the rejected font it can still be measured, while
    // "i", not seen before, adds nothing.
    const double width = sheet.getTextWidth("H");
    sheet.setFont("broken", "not a font", 10, 40, Gray);
    EXPECT_EQ(sheet.getTextWidth("Hi"), width);
}

TEST(Text, SurvivesMoreSizesThanTheCacheHolds) {
    TextSheet sheet(Lcd);
    for (int i = 0; i < 80; ++i) {
        // Sizes 5 to 44 come round twice, so the second pass asks again for sizes that may have
        // been dropped.
        const int size = 5 + i % 40;
        kRegular.select(sheet, size, Lcd);
        EXPECT_NEAR(sheet.getTextWidth("H"), size * kAdvanceOfH, 0.01);
    }
}

TEST(FontEngine, TheSignatureNamesEverySetting) {
    CanvasFontEngine engine(32);
    // There is no face yet, so this reports failure, but the height is kept: the signature below
    // shows it as 12 * 64 = 768, beside the width of 180 * 64 = 11520.
    EXPECT_FALSE(engine.setHeight(12));
    EXPECT_FALSE(engine.prepareGlyph('H'));
    ASSERT_TRUE(load(engine, "arial.ttf", Lcd));
    engine.setFlipY(true);
    engine.setWidth(180);
    engine.setWidthScale(1.2);
    EXPECT_EQ(engine.signature(), "arial.ttf,0,0,2,0:768x11520,2,1,000100000000000000000000000100000000000000000000,"
                                  "0.000000,0.000000,1.200000");
    EXPECT_NEAR(engine.ascender(), 12 * 1854.0 / 2355.0, 1e-9);
}

TEST(FontEngine, KnowsFacesByNameAndClosesTheOldest) {
    CanvasFontEngine engine(2);
    const auto advanceOfI = [&engine] {
        engine.setHeight(2048);
        return engine.prepareGlyph('i') ? engine.advanceX() : 0.0;
    };
    engine.setHinting(TextHinting::None);
    load(engine, "a", Outline);
    // The name is already known, so the bold data is ignored and "i" keeps the regular advance of
    // 455.
    load(engine, "a", Outline, kBold);
    EXPECT_EQ(advanceOfI(), 455);

    load(engine, "b", Outline);
    // Without data the name is opened as a file. This third face exceeds the limit of two, so "a"
    // is closed and "b" moves to place 0.
    ASSERT_TRUE(engine.loadFont(FONT_DIR "/LiberationSans-Regular.ttf", 0, Outline, nullptr, 0));
    EXPECT_EQ(std::pair(engine.findFace("a"), engine.findFace("b")), std::pair(-1, 0));
    // The name "a" is free again, so this time the bold data is loaded.
    load(engine, "a", Outline, kBold);
    EXPECT_EQ(advanceOfI(), 569);
}

TEST(FontEngine, ReportsKerningAndBlankGlyphs) {
    for (const FontRenderType kind : kRenderTypes) {
        CanvasFontEngine engine(1);
        load(engine, "a", kind);
        engine.setHeight(100);
        const auto indexOf = [&engine](char c) { return engine.prepareGlyph(c) ? engine.glyphIndex() : 0; };
        double x = 0.0, y = 0.0;
        // Index 0 stands for no glyph and has no kerning.
        EXPECT_FALSE(engine.addKerning(0, indexOf('V'), x, y));
        EXPECT_TRUE(engine.addKerning(indexOf('A'), indexOf('V'), x, y));
        EXPECT_LT(x, -3.0);

        // A space is prepared successfully although it has no image, for its advance still counts.
        ASSERT_TRUE(engine.prepareGlyph(' '));
        EXPECT_EQ(engine.dataSize(), 0u);
        EXPECT_NEAR(engine.advanceX(), 100 * 569.0 / 2048.0, 0.5);
    }
}

TEST(FontEngine, TheLcdFilterSpreadsEachCoverOverFiveSubpixels) {
    CanvasFontEngine engine(1);
    load(engine, "a", Lcd);
    engine.setHeight(12);
    engine.setWidth(180);
    const std::vector<int> filtered = firstRowOf(engine, 'H');
    // These weights leave the covers unfiltered, as the input for the calculation below.
    engine.setLcdWeights(1, 0, 0);
    const std::vector<int> raw = firstRowOf(engine, 'H');
    ASSERT_EQ(std::ranges::max(raw), 255);

    // The taps lie just under the tenths, which matters because each product is truncated on its
    // own: 255 gives 25 + 50 + 101 + 50 + 25 = 251, where exact tenths would give 254.
    constexpr double kTaps[] = {0.09999999999999999, 0.19999999999999998, 0.39999999999999997, 0.19999999999999998,
                                0.09999999999999999};
    std::vector<int> expected(raw.size());
    // Starting at 2 and stopping 2 early keeps x + tap - 2 inside the row.
    for (std::size_t x = 2; x + 2 < raw.size(); ++x)
        for (std::size_t tap = 0; tap < 5; ++tap)
            expected[x + tap - 2] += static_cast<int>(raw[x] * kTaps[tap]);
    EXPECT_EQ(filtered, expected);
}

}  // namespace
