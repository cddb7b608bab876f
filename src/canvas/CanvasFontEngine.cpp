/*
 * Loads fonts through FreeType and turns one character at a time into a glyph that can be stored.
 * loadFont picks or opens a face; size, hinting, flip, weight and width scale then shape its
 * glyphs, and a change to them makes updateSignature rewrite a text that names these settings and
 * move stamp on. prepareGlyph loads a character and builds its image as one-bit rows, coverage
 * rows or an outline. The image, its size and its bounds describe the glyph prepared last, so
 * writeGlyphTo must be called before the next prepareGlyph.
 */
#include "canvas/CanvasFontEngine.h"

#include <agg_conv_contour.h>
#include <agg_conv_transform.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace {

constexpr double kUnitsPerPixel = 64.0;  // FreeType's 26.6 fixed point
constexpr double kLinearUnitsPerPixel = 65536.0;
constexpr double kMaxFacePixels = 65535.0;
constexpr double kMaxGlyphExtent = 16000.0;  // the work scanlines count in 16 bits
constexpr int kLcdReach = 2;                 // sub-pixels on either side that the filter spreads over

unsigned toFaceUnits(double pixels) {
    // Sizes are kept in 64ths, rounded down: 12.5 pixels give 800. Negative sizes and those that
    // are not a number give 0.
    return pixels > 0.0 ? static_cast<unsigned>(std::min(pixels, kMaxFacePixels) * kUnitsPerPixel) : 0;
}

agg::point_d toPixels(const FT_Vector& vector) {
    return {static_cast<double>(vector.x) / kUnitsPerPixel, static_cast<double>(vector.y) / kUnitsPerPixel};
}

FT_Int32 loadFlagsFor(TextHinting hinting) {
    if (hinting == TextHinting::Font)
        return FT_LOAD_DEFAULT;
    return hinting == TextHinting::Automatic ? FT_LOAD_FORCE_AUTOHINT : FT_LOAD_NO_HINTING;
}

/// Appends a separator and a number, whatever the host's locale.
template <class Number, class... Format>
void append(std::string& text, const char* separator, Number value, Format... format) {
    // Long enough for the largest double in fixed notation: a sign, 309 digits, a point and six
    // decimals make 317.
    char digits[320];
    text.append(separator).append(digits, std::to_chars(digits, std::end(digits), value, format...).ptr);
}

}  // namespace

void CanvasFontEngine::Closer::operator()(FT_LibraryRec_* handle) const {
    // Faces belong to the library, and this call discards those still open, so their own handles
    // have to be released earlier.
    FT_Done_FreeType(handle);
}

void CanvasFontEngine::Closer::operator()(FT_FaceRec_* handle) const {
    FT_Done_Face(handle);
}

// At least one face is allowed, because openFace drops the first entry once the limit is reached
// and needs one to drop.
CanvasFontEngine::CanvasFontEngine(unsigned faceLimit) : maxFaces(std::max(faceLimit, 1u)) {
    FT_Library handle = nullptr;
    freeTypeError = FT_Init_FreeType(&handle);
    if (freeTypeError == 0)
        library.reset(handle);
    // Keeps coordinates within the range of the 16-bit scanlines, however large the glyph.
    rasterizer.clip_box(-kMaxGlyphExtent, -kMaxGlyphExtent, kMaxGlyphExtent, kMaxGlyphExtent);
    setLcdWeights(1.0 / 3.0, 1.0 / 6.0, 1.0 / 12.0);
}

// Faces and their settings

bool CanvasFontEngine::loadFont(const char* name, unsigned faceIndex, FontRenderType kind, const void* data, int size) {
    // Views set their font before every text they draw: the same one again changes nothing.
    if (currentFace && name && currentFace->name == name && glyphRendering == kind) {
        freeTypeError = 0;
        return true;
    }
    // Cleared before anything can fail, so after a failed load no face is in use. openFace may
    // also move the entries this points to.
    currentFace = nullptr;
    if (!library || !name)
        return false;

    freeTypeError = 0;
    // Faces are found by name alone; faceIndex, data and size count only when the face is opened.
    if (const int found = findFace(name); found >= 0)
        currentFace = &faces[static_cast<std::size_t>(found)];
    else if (openFace(name, faceIndex, data, size))
        currentFace = &faces.back();
    else
        return false;

    glyphRendering = kind;
    updateSignature();
    return true;
}

bool CanvasFontEngine::openFace(const char* name, unsigned faceIndex, const void* data, int size) {
    // The face opened longest ago goes, however recently it was used.
    if (faces.size() >= maxFaces)
        faces.erase(faces.begin());

    FT_Face face = nullptr;
    const auto number = static_cast<FT_Long>(faceIndex);
    // Without data the name is taken as a file path. FreeType does not copy the data, so the
    // caller must keep it alive as long as the face is open.
    freeTypeError = data && size != 0 ? FT_New_Memory_Face(library.get(), static_cast<const FT_Byte*>(data),
                                                           std::max(size, 0), number, &face)
                                      : FT_New_Face(library.get(), name, number, &face);
    if (freeTypeError != 0)
        return false;
    faces.push_back({name, {face, Closer{}}});
    return true;
}

int CanvasFontEngine::findFace(std::string_view name) const {
    const auto found = std::ranges::find(faces, name, &Face::name);
    return found == faces.end() ? -1 : static_cast<int>(found - faces.begin());
}

bool CanvasFontEngine::setHeight(double pixels) {
    const unsigned units = toFaceUnits(pixels);
    return updateFaceSize(std::exchange(height, units) != units);
}

bool CanvasFontEngine::setWidth(double pixels) {
    const unsigned units = toFaceUnits(pixels);
    return updateFaceSize(std::exchange(width, units) != units);
}

bool CanvasFontEngine::updateFaceSize(bool changed) {
    if (!currentFace)
        return false;
    // Each face keeps the size it was given last, also while another one is in use.
    if (const std::array<unsigned, 2> wanted{width >> 6, height >> 6}; currentFace->pixelSize != wanted) {
        // FreeType gets whole pixels only, so a height of 800 becomes 12; the signature keeps the
        // full 800.
        FT_Set_Pixel_Sizes(currentFace->handle.get(), wanted[0], wanted[1]);
        currentFace->pixelSize = wanted;
    }
    if (changed)
        updateSignature();
    return true;
}

void CanvasFontEngine::setHinting(TextHinting mode) {
    if (std::exchange(hinting, mode) != mode)
        updateSignature();
}

void CanvasFontEngine::setFlipY(bool yGrowsDownwards) {
    isFlipped = yGrowsDownwards;
    updateSignature();
}

void CanvasFontEngine::setWeight(double pixels) {
    boldWeight = pixels;
    updateSignature();
}

void CanvasFontEngine::setWidthScale(double factor) {
    widthScale = factor;
    updateSignature();
}

void CanvasFontEngine::setLcdWeights(double primary, double secondary, double tertiary) {
    // The outer weights count twice, once for each side, so that the shares of a sub-pixel add up
    // to its coverage.
    const double perTotal = 1.0 / (primary + secondary + secondary + tertiary + tertiary);
    const double factors[] = {primary * perTotal, secondary * perTotal, tertiary * perTotal};
    for (std::size_t distance = 0; distance < lcdShares.size(); ++distance) {
        for (unsigned cover = 0; cover < 256; ++cover) {
            const double share = cover * factors[distance];
            // Rounding down keeps the sum from exceeding the coverage: 101 at 0.4, 0.2 and 0.1
            // gives 40, 20 and 10, together 40 + 2 * 20 + 2 * 10 = 100.
            lcdShares[distance][cover] = share > 0.0 ? static_cast<std::uint8_t>(std::min(share, 255.0)) : 0;
        }
    }
}

void CanvasFontEngine::updateSignature() {
    if (!currentFace)
        return;

    // The fixed fields are the character map and face index, the resolution, the glyph matrix in 16.16 fixed point
    // and the extra advance, none of which can be set.
    std::string& text = fontSignature;
    text = currentFace->name;
    append(text, ",0,0,", static_cast<int>(glyphRendering));
    // In 64ths of a pixel: a height of 12.5 with no width reads "800x0".
    append(text, ",0:", height);
    append(text, "x", width);
    append(text, ",", static_cast<int>(hinting));
    append(text, ",", isFlipped ? 1 : 0);
    append(text, ",000100000000000000000000000100000000000000000000,", boldWeight, std::chars_format::fixed, 6);
    append(text, ",0.000000,", widthScale, std::chars_format::fixed, 6);
    ++stamp;
}

double CanvasFontEngine::ascender() const {
    if (!currentFace || currentFace->handle->height == 0)
        return 0.0;
    // Font units are scaled by the line height: 1600 of 2000 units at 20 pixels give 16.
    return currentFace->handle->ascender * (height / kUnitsPerPixel) / currentFace->handle->height;
}

bool CanvasFontEngine::addKerning(unsigned first, unsigned second, double& x, double& y) const {
    if (!currentFace || first == 0 || second == 0 || !FT_HAS_KERNING(currentFace->handle))
        return false;
    FT_Vector delta{};
    FT_Get_Kerning(currentFace->handle.get(), first, second, FT_KERNING_DEFAULT, &delta);
    x += toPixels(delta).x;
    y += toPixels(delta).y;
    return true;
}

// Glyphs

bool CanvasFontEngine::prepareGlyph(std::uint32_t code) {
    FT_Face face = currentFace ? currentFace->handle.get() : nullptr;
    // A character the font lacks gets index 0, and FreeType then loads the font's placeholder
    // glyph. Without a face the index is 0 too, and the load reports an error.
    index = FT_Get_Char_Index(face, code);
    freeTypeError = FT_Load_Glyph(face, index, loadFlagsFor(hinting));
    if (!face || freeTypeError != 0)
        return false;

    if (!prepareImage())
        return false;

    advance = toPixels(face->glyph->advance);
    // LCD text uses the unhinted advance in 16.16 fixed point, which keeps fractions: 491520 gives
    // 7.5.
    if (glyphRendering == FontRenderType::Lcd)
        advance.x = static_cast<double>(face->glyph->linearHoriAdvance) / kLinearUnitsPerPixel;
    return true;
}

bool CanvasFontEngine::prepareImage() {
    switch (glyphRendering) {
    case FontRenderType::Mono:
        return prepareMono();
    case FontRenderType::Gray:
    case FontRenderType::Lcd:
        return prepareGray();
    case FontRenderType::Outline:
        return prepareOutline();
    }
    return false;
}

void CanvasFontEngine::writeGlyphTo(std::uint8_t* destination) const {
    // destination must have room for imageSize bytes; a blank glyph writes nothing.
    if (!destination || imageSize == 0)
        return;
    if (imageType == GlyphDataType::Mono)
        scanlinesBin.serialize(destination);
    else if (imageType == GlyphDataType::Gray)
        scanlinesAA.serialize(destination);
    else
        outline.serialize(destination);
}

/// A blank glyph gets no image at all: an empty storage's bounds are the limits of int, which overflow when placed.
template <class Storage>
void CanvasFontEngine::describeImage(Storage& scanlines, GlyphDataType type) {
    const bool isBlank = !scanlines.rewind_scanlines();
    imageType = type;
    imageSize = isBlank ? 0 : scanlines.byte_size();
    // The storage's largest x and y are inclusive, so 1 is added: rows 0 to 9 give bounds 0 and
    // 10, a height of 10.
    imageBounds = isBlank
                      ? agg::rect_i(0, 0, 0, 0)
                      : agg::rect_i(scanlines.min_x(), scanlines.min_y(), scanlines.max_x() + 1, scanlines.max_y() + 1);
}

bool CanvasFontEngine::prepareMono() {
    const FT_GlyphSlot slot = currentFace->handle->glyph;
    freeTypeError = FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
    if (freeTypeError != 0)
        return false;

    const int columns = static_cast<int>(slot->bitmap.width);
    const int rows = static_cast<int>(slot->bitmap.rows);
    scanlineBin.reset(slot->bitmap_left, slot->bitmap_left + columns);
    scanlinesBin.prepare();
    for (int row = 0; row < rows; ++row) {
        const unsigned char* bits = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
        scanlineBin.reset_spans();
        for (int column = 0; column < columns; ++column) {
            // Bits run from the highest down: column 10 is tested in byte 1 with the mask 0x20.
            if (bits[column / 8] & 0x80 >> column % 8)
                scanlineBin.add_cell(slot->bitmap_left + column, agg::cover_full);
        }
        // bitmap_top counts rows from the baseline up to the top edge. When it is 9, the first row
        // lands on y 8, or on -9 when flipped.
        scanlineBin.finalize(isFlipped ? row - slot->bitmap_top : slot->bitmap_top - 1 - row);
        if (scanlineBin.num_spans() > 0)
            scanlinesBin.render(scanlineBin);
    }
    describeImage(scanlinesBin, GlyphDataType::Mono);
    return true;
}

bool CanvasFontEngine::convertOutline() {
    // FreeType's callbacks are plain functions and cannot capture anything, so the target path and
    // the sign of y travel through the user pointer.
    struct Pen {
        Outline& path;
        int signY;

        static Pen& of(void* user) { return *static_cast<Pen*>(user); }
        int x(const FT_Vector* point) const { return static_cast<int>(point->x); }
        int y(const FT_Vector* point) const { return static_cast<int>(point->y) * signY; }
    };
    static constexpr FT_Outline_Funcs kSteps = {
        .move_to =
            [](const FT_Vector* to, void* user) {
                Pen& pen = Pen::of(user);
                pen.path.move_to(pen.x(to), pen.y(to));
                // A value other than 0 would make FreeType stop the walk.
                return 0;
            },
        .line_to =
            [](const FT_Vector* to, void* user) {
                Pen& pen = Pen::of(user);
                pen.path.line_to(pen.x(to), pen.y(to));
                return 0;
            },
        .conic_to =
            [](const FT_Vector* control, const FT_Vector* to, void* user) {
                Pen& pen = Pen::of(user);
                pen.path.curve3(pen.x(control), pen.y(control), pen.x(to), pen.y(to));
                return 0;
            },
        .cubic_to =
            [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
                Pen& pen = Pen::of(user);
                pen.path.curve4(pen.x(first), pen.y(first), pen.x(second), pen.y(second), pen.x(to), pen.y(to));
                return 0;
            },
        .shift = 0,
        .delta = 0,
    };

    outline.remove_all();
    Pen pen{outline, isFlipped ? -1 : 1};
    return FT_Outline_Decompose(&currentFace->handle->glyph->outline, &kSteps, &pen) == 0;
}

bool CanvasFontEngine::prepareOutline() {
    if (!convertOutline())
        return false;
    const agg::rect_d box = outline.bounding_rect();
    imageType = GlyphDataType::Outline;
    imageSize = outline.byte_size();
    imageBounds = {agg::ifloor(box.x1), agg::ifloor(box.y1), agg::iceil(box.x2), agg::iceil(box.y2)};
    return true;
}

bool CanvasFontEngine::prepareGray() {
    constexpr double kMaxDistortion = 64.0;
    // A widthScale of 0 gives infinity here and is refused before it can reach the scaling.
    if (!areWithin(kMaxDistortion, boldWeight, 1.0 / widthScale))
        return false;

    // Which side of a contour is the outside depends on the font's winding and on the flip.
    const bool isReversed = (currentFace->handle->glyph->outline.flags & FT_OUTLINE_REVERSE_FILL) != 0;
    // For a boldWeight of 1 and an outline that is not reversed, this is -1 unflipped and 1
    // flipped, since the flip mirrors the winding.
    const double weight = isReversed == isFlipped ? -boldWeight : boldWeight;
    const bool isLcd = glyphRendering == FontRenderType::Lcd;
    convertOutline();
    // setFont loads an LCD face kLcdOversample times wider than its sub-pixels, so the division
    // leaves one cell for each. The weight is given in pixels and turned into sub-pixels to match.
    if (isLcd)
        rasterizeOutline(1.0 / (kLcdOversample * widthScale), kSubpixelsPerPixel * weight);
    else
        rasterizeOutline(1.0 / widthScale, weight);

    scanlinesAA.prepare();
    if (rasterizer.rewind_scanlines()) {
        scanlineAA.reset(rasterizer.min_x(), rasterizer.max_x());
        while (rasterizer.sweep_scanline(scanlineAA)) {
            if (isLcd)
                storeLcdScanline();
            else
                scanlinesAA.render(scanlineAA);
        }
    }
    describeImage(scanlinesAA, GlyphDataType::Gray);
    return true;
}

void CanvasFontEngine::rasterizeOutline(double scaleX, double boldWidth) {
    constexpr double kCurveFineness = 4.0;
    constexpr double kLeastBoldWidth = 1.0 / 16.0;
    constexpr double kBoldStretch = 100.0;  // widened while stretched upwards, a glyph grows almost only sideways

    const bool isBold = std::fabs(boldWidth) > kLeastBoldWidth;
    // Curves are divided into lines first, because widening works on straight edges.
    CurveFlattener<Outline> curves(outline);
    curves.approximation_scale(kCurveFineness);
    agg::trans_affine scaling = agg::trans_affine_scaling(scaleX, isBold ? kBoldStretch : 1.0);
    agg::conv_transform<decltype(curves)> scaled(curves, scaling);

    rasterizer.reset();
    if (!isBold)
        return rasterizer.add_path(scaled);

    agg::conv_contour<decltype(scaled)> widened(scaled);
    widened.width(boldWidth);
    // Undoes the stretch, so a growth of 1 sideways leaves only 0.01 upwards and the height hardly
    // changes.
    agg::trans_affine unstretching = agg::trans_affine_scaling(1.0, 1.0 / kBoldStretch);
    agg::conv_transform<decltype(widened)> bold(widened, unstretching);
    rasterizer.add_path(bold);
}

/// Spreads the coverage of each sub-pixel over its neighbours, which evens out colour fringes.
void CanvasFontEngine::storeLcdScanline() {
    // The row is wider by the filter's reach at both ends, so even the outermost sub-pixels spread
    // without leaving lcdRow: the first has its centre at index 2 and writes from index 0.
    const int left = rasterizer.min_x() - kLcdReach;
    const int right = rasterizer.max_x() + kLcdReach;
    lcdRow.assign(static_cast<std::size_t>(right - left + 1), 0);

    auto span = scanlineAA.begin();
    for (unsigned remaining = scanlineAA.num_spans(); remaining > 0; --remaining, ++span) {
        for (int i = 0; i < span->len; ++i) {
            std::uint8_t* centre = lcdRow.data() + (span->x + i - left);
            // A sub-pixel collects from itself and two neighbours on each side; with weights that
            // are not negative, these shares come to at most 255 and fit the byte.
            for (int offset = -kLcdReach; offset <= kLcdReach; ++offset)
                centre[offset] += lcdShares[std::abs(offset)][span->covers[i]];
        }
    }

    scanlineLcd.reset(left, right);
    for (int x = left; x <= right; ++x) {
        // Cells without coverage are left out, which splits the row into separate spans.
        if (const std::uint8_t cover = lcdRow[x - left])
            scanlineLcd.add_cell(x, cover);
    }
    scanlineLcd.finalize(scanlineAA.y());
    if (scanlineLcd.num_spans() > 0)
        scanlinesAA.render(scanlineLcd);
}
