/*
 * Sets up fonts, measures text and draws it glyph by glyph. setFont passes the settings to the
 * font engine; afterwards forEachGlyph splits UTF-8 text into characters and fetches their glyphs
 * from the cache, both for measuring and for drawing. Units depend on the kind of font: outline
 * glyphs stay in world units and go through drawPath, other glyphs are placed in pixels, and LCD
 * glyphs count sub-pixels across. A changed hinting mode takes effect at the next setFont.
 */
#include "canvas/AggCanvasState.h"

#include <bit>

namespace {

constexpr double kMaxFontHeight = 2048.0;
constexpr double kLcdWidthFactor = CanvasFontEngine::kSubpixelsPerPixel * CanvasFontEngine::kLcdOversample;

bool isDrawableHeight(double fontHeight) {
    return fontHeight >= 0.0 && fontHeight <= kMaxFontHeight;
}

/// Takes one character off the front of a text that is not empty. A malformed one is 0.
std::uint32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // Either a continuation byte stands here without a start, or the length is beyond four bytes.
    // Only this byte is dropped, and reading resumes at the next.
    if (length == 1 || length > 4)
        return 0;

    // The shift binds tighter than the mask. For the bytes C3 A9 the length is 2 and the mask 1F,
    // leaving 3; with the next byte this becomes 3 * 64 + 41 = 233.
    std::uint32_t code = lead & 0x7Fu >> length;
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

template <class Visit>
void forEachGlyph(GlyphCache& cache, std::string_view text, Visit visit) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty()) {
        const std::uint32_t code = takeCharacter(text);
        // Malformed characters and those without a glyph are skipped and take up no width.
        if (const Glyph* glyph = code != 0 ? cache.glyph(code) : nullptr)
            visit(*glyph);
    }
}

/// A turn about a text's origin. Slight and negative angles are not applied.
agg::trans_affine rotationAbout(double x, double y, double angle) {
    constexpr double kLeastAngle = 0.01;
    agg::trans_affine rotation;
    if (angle > kLeastAngle) {
        // The point is moved to the origin, turned and moved back, so (x, y) itself stays where it
        // is.
        rotation.translate(-x, -y);
        rotation.rotate(angle);
        rotation.translate(x, y);
    }
    return rotation;
}

}  // namespace

void AggCanvas::setFont(const char* faceName, const void* fontData, int byteSize, double height,
                        FontRenderType renderType, double angle) {
    using enum FontRenderType;
    const FontRenderType kind = renderType >= Mono && renderType <= Outline ? renderType : Mono;
    state->textAngle = angle;
    state->fontHeight = height;
    state->fontRenderType = kind;

    const double pixelHeight = kind == Outline ? height : mapLength(state->transform, height);
    CanvasFontEngine& engine = state->fontEngine;
    // The face comes first, because setHeight and setWidth apply the size to the current face.
    engine.loadFont(faceName, 0, kind, fontData, byteSize);
    engine.setHinting(state->textHinting);
    engine.setHeight(pixelHeight);
    // LCD glyphs are loaded stretched sideways; a width of 0 makes FreeType use the height for
    // both directions.
    engine.setWidth(kind == Lcd ? pixelHeight * kLcdWidthFactor : 0.0);
}

double AggCanvas::getFontHeight() const {
    return state->fontHeight;
}

void AggCanvas::setTextAlignment(TextAlignX alignX, TextAlignY alignY) {
    state->textAlignX = alignX;
    state->textAlignY = alignY;
}

void AggCanvas::setTextHinting(TextHinting mode) {
    state->textHinting = mode;
}

void AggCanvas::setFontWeight(double weight) {
    state->fontEngine.setWeight(mapLength(state->transform, weight));
}

void AggCanvas::setFontWidthScale(double scale) {
    state->fontEngine.setWidthScale(scale);
}

/// Outline glyphs are measured in world units, all others in pixels.
double AggCanvas::State::textToWorld(double length) const {
    return fontRenderType == FontRenderType::Outline ? length : mapLength(~transform, length);
}

double AggCanvas::State::textWidth(std::string_view text) {
    if (!isDrawableHeight(fontHeight))
        return 0.0;
    double width = 0.0;
    forEachGlyph(fontCache, text, [&width](const Glyph& glyph) { width += glyph.advance.x; });
    return textToWorld(fontRenderType == FontRenderType::Lcd ? width / kLcdWidthFactor : width);
}

double AggCanvas::getTextWidth(std::string_view text) {
    return state->textWidth(text);
}

/// From the point that a text is aligned on to the start of its baseline.
agg::point_d AggCanvas::State::alignmentOffset(std::string_view text) {
    agg::point_d offset(0.0, 0.0);
    if (textAlignX == TextAlignX::Right || textAlignX == TextAlignX::Center)
        offset.x = textWidth(text) * (textAlignX == TextAlignX::Center ? -0.5 : -1.0);

    if (textAlignY == TextAlignY::Top || textAlignY == TextAlignY::Center) {
        const Glyph* capital = fontCache.glyph('H');
        const double height = textToWorld(capital ? capital->bounds.y2 - capital->bounds.y1 : fontEngine.ascender());
        // A flipped y axis grows downwards, so the baseline lies at a larger y than the top.
        // Centred text 40 wide with an H 10 high is then moved by (-20, 5).
        offset.y = (textAlignY == TextAlignY::Center ? height / 2.0 : height) * (fontEngine.flipY() ? 1.0 : -1.0);
    }
    return offset;
}

void AggCanvas::State::drawGlyph(const Glyph& glyph, agg::point_d pen, agg::trans_affine& rotation) {
    const std::uint8_t* data = glyph.image.data();
    const auto size = static_cast<unsigned>(glyph.image.size());

    if (glyph.type == GlyphDataType::Outline) {
        agg::serialized_integer_path_adaptor<agg::int32> outline;
        outline.init(data, size, pen.x, pen.y);
        agg::conv_transform<decltype(outline)> turned(outline, rotation);
        // An outline glyph replaces whatever path the caller was building.
        path.remove_all();
        path.concat_path(turned);
        drawPath(DrawPathMode::FillAndStroke);
    } else if (glyph.type == GlyphDataType::Mono) {
        // The blend mode is changed on a copy, so target keeps the one that was set.
        CanvasTarget plainTarget = target;
        plainTarget.setBlendMode(BlendMode::Alpha);
        agg::serialized_scanlines_adaptor_bin rows(data, size, pen.x, pen.y);
        sweep(rows, [&] { plainTarget.blendScanline(scanline, fillPaint.color()); });
    } else {
        agg::serialized_scanlines_adaptor_aa8 rows(data, size, pen.x, pen.y);
        if (fontRenderType == FontRenderType::Lcd)
            sweep(rows, [this] { target.blendLcdScanline(scanline, fillPaint.color()); });
        else
            sweep(rows, [this] { paintScanline(fillPaint); });
    }
}

void AggCanvas::drawText(double x, double y, std::string_view text, bool truncate, double dx, double dy) {
    if (!isDrawableHeight(state->fontHeight))
        return;

    const agg::point_d offset = state->alignmentOffset(text);
    const auto place = [truncate](double position) { return truncate ? std::trunc(position) : position; };
    // dx and dy are added after truncation and keep their fractions: 10.7 with a dx of 0.25
    // becomes 10.25.
    agg::point_d pen(place(x + offset.x) + dx, place(y + offset.y) + dy);

    const bool isLcd = state->fontRenderType == FontRenderType::Lcd;
    if (state->fontRenderType != FontRenderType::Outline)
        state->transform.transform(&pen.x, &pen.y);
    if (isLcd)
        pen.x *= CanvasFontEngine::kSubpixelsPerPixel;

    agg::trans_affine rotation = rotationAbout(x, y, state->textAngle);
    forEachGlyph(state->fontCache, text, [&](const Glyph& glyph) {
        // A glyph out of range is skipped, but the pen still moves on so that later ones stay in
        // place.
        if (areWithin(kMaxCanvasCoordinate, pen.x, pen.y))
            state->drawGlyph(glyph, pen, rotation);
        // LCD advances count kLcdOversample units to a sub-pixel, while the pen counts whole
        // sub-pixels.
        pen.x += isLcd ? glyph.advance.x / CanvasFontEngine::kLcdOversample : glyph.advance.x;
        pen.y += glyph.advance.y;
    });
}
