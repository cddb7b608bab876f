// Draws every primitive of the canvas, and text at the sizes that the editors use in each way of rendering it, into
// a PNG, whole or a part of it magnified so that single pixels can be judged:
//
//     specimen FILE.png [ZOOM LEFT TOP WIDTH HEIGHT]

#include "CORE/Files.h"
#include "CORE/ResourceIndexReader.h"
#include "canvas/AggCanvas.h"
#include "fonts/FontArchive.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The sheet is always drawn whole, 960 by 860 pixels, into a block in memory; the zoom arguments
// only choose which finished pixels are repeated in the file. main clears the canvas to the panel
// colour, then drawShapes, drawPaints and drawText fill it from top to bottom at fixed
// coordinates. They share one AggCanvas, whose colours, clip box, alpha and blend modes persist
// between calls, so each sets the paint it needs and puts back special modes afterwards. magnify
// then copies the wanted part into a top-down block, which savePng encodes and writes.
constexpr int kWidth = 960;
constexpr int kHeight = 860;
constexpr PackedColor kPanel = packColor(38, 42, 50);
constexpr PackedColor kAmber = packColor(250, 200, 60);
constexpr PackedColor kGrey = packColor(161, 163, 193);
constexpr PackedColor kBlue = packColor(70, 140, 230);
constexpr PackedColor kWhite = packColor(255, 255, 255);
constexpr double kPi = std::numbers::pi;

/// An image of its own: a checkerboard with a diagonal ramp, premultiplied, half transparent in one corner.
struct Pattern {
    static constexpr int kSize = 32;

    // Rows are stored from the top down, four bytes a pixel without padding, which is the layout
    // that image() describes.
    Pattern() : bytes(kSize * kSize * 4) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                std::uint8_t* p = &bytes[(y * kSize + x) * 4];
                const bool dark = (x / 8 + y / 8) % 2 != 0;
                // The transparent corner is the top left triangle: row 0 has 12 such pixels, row
                // 11 has one.
                const int alpha = x + y < 12 ? 128 : 255;
                // The ramp stays within a byte: its largest sum is 31 + 31 = 62, which gives 62 *
                // 255 / 64 = 247.
                const int red = dark ? 40 : 240, green = (x + y) * 255 / (2 * kSize), blue = dark ? 200 : 60;
                // Premultiplying keeps each component at or below its alpha: a red of 240 under
                // alpha 128 is stored as 240 * 128 / 255 = 120.
                p[CanvasImage::kRed] = static_cast<std::uint8_t>(red * alpha / 255);
                p[CanvasImage::kGreen] = static_cast<std::uint8_t>(green * alpha / 255);
                p[CanvasImage::kBlue] = static_cast<std::uint8_t>(blue * alpha / 255);
                p[CanvasImage::kAlpha] = static_cast<std::uint8_t>(alpha);
            }
    }

    // The result only points into `bytes`, so the Pattern has to outlive it. The positive stride
    // of 128 marks it as top-down, unlike the canvas in main.
    CanvasImage image() { return {bytes.data(), kSize, kSize, 4 * kSize}; }

    std::vector<std::uint8_t> bytes;
};

struct Fonts {
    Fonts()
        : regular(ResourceIndexReader(Resources::fontArchive()).read("arial.ttf").value()),
          bold(ResourceIndexReader(Resources::fontArchive()).read("arialbd.ttf").value()) {}

    // The canvas is handed a pointer into the bytes held here; main keeps its one Fonts object
    // until all drawing is done.
    void select(AggCanvas& canvas, bool isBold, double height, FontRenderType type, double angle = 0.0) const {
        const Core::Bytes& font = isBold ? bold : regular;
        canvas.setFont(isBold ? "arialbd.ttf" : "arial.ttf", font.data(), static_cast<int>(font.size()), height, type,
                       angle);
    }

    Core::Bytes regular, bold;
};

// Leaves its own font, fill colour and text alignment set on the canvas, so callers choose theirs
// after calling it, not before.
void caption(AggCanvas& canvas, const Fonts& fonts, double x, double y, const char* text) {
    fonts.select(canvas, false, 10, FontRenderType::Gray);
    canvas.setFillColorPacked(kGrey);
    canvas.setTextAlignment(TextAlignX::Left, TextAlignY::Baseline);
    canvas.drawText(x, y, text);
}

/// Sets the paint of the shapes that follow: an amber outline over a blue fill.
void shapePaint(AggCanvas& canvas, double width = 2.0) {
    canvas.setFillColorPacked(kBlue);
    canvas.setLineColorPacked(kAmber);
    canvas.setLineWidth(width);
}

void drawShapes(AggCanvas& canvas, const Fonts& fonts) {
    struct Cell {
        const char* name;
        void (*draw)(AggCanvas&);
    };
    // The 18 entries fill two rows of nine, the second ending at y = 178. A 19th would open a
    // third row at y = 182 and run into the paints, which start at 190. Coordinates are relative
    // to a cell of 100 by 82, whose bottom is left free for the caption.
    static const Cell cells[] = {
        {"line", [](AggCanvas& c) { c.drawLine(10, 60, 90, 10); }},
        {"triangle", [](AggCanvas& c) { c.drawTriangle(10, 60, 50, 8, 90, 60); }},
        {"rectangle", [](AggCanvas& c) { c.drawRectangle(12, 12, 88, 58); }},
        {"rounded", [](AggCanvas& c) { c.drawRoundedRect(12, 12, 88, 58, 12); }},
        {"rounded xy", [](AggCanvas& c) { c.drawRoundedRectXY(12, 12, 88, 58, 24, 8); }},
        {"corners", [](AggCanvas& c) { c.drawRoundedRectCorners(12, 12, 88, 58, 20, 0, 12, 4); }},
        {"corners xy", [](AggCanvas& c) { c.drawRoundedRectCornersXY(12, 12, 88, 12, 88, 58, 12, 58, 4, 10, 16, 22); }},
        {"ellipse", [](AggCanvas& c) { c.drawEllipse(50, 35, 38, 24); }},
        {"arc", [](AggCanvas& c) { c.drawArc(50, 40, 36, 28, -kPi * 0.9, kPi * 1.3); }},
        {"ring sector", [](AggCanvas& c) { c.drawRingSector(50, 40, 20, 14, 38, 28, -kPi * 0.8, kPi * 1.1); }},
        {"star", [](AggCanvas& c) { c.drawStar(50, 35, 12, 28, -kPi / 2, 5); }},
        {"curve3", [](AggCanvas& c) { c.drawCurve3(10, 60, 50, -20, 90, 60); }},
        {"curve4", [](AggCanvas& c) { c.drawCurve4(10, 35, 35, -20, 65, 90, 90, 35); }},
        {"polygon",
         [](AggCanvas& c) {
             const double points[] = {10, 58, 30, 10, 50, 40, 70, 10, 90, 58, 50, 50};
             // The count is of points, not of numbers: 12 numbers make 6 points.
             c.drawPolygon(points, 6);
         }},
        {"polyline",
         [](AggCanvas& c) {
             const double points[] = {10, 58, 30, 10, 50, 40, 70, 10, 90, 58};
             c.drawPolyline(points, 5);
         }},
        {"path, open",
         [](AggCanvas& c) {
             // Two separate runs of lines, neither closed, go into one path, so that filling and
             // stroking of open subpaths can be seen together.
             c.resetPath();
             c.moveTo(12, 58);
             c.lineTo(30, 12);
             c.lineTo(50, 50);
             c.moveTo(60, 58);
             c.lineTo(88, 12);
             c.lineTo(88, 58);
             c.drawPath(DrawPathMode::FillAndStroke);
         }},
        {"hairlines",
         [](AggCanvas& c) {
             for (int i = 0; i < 6; ++i) {
                 // The widths go from 0.25 to 0.25 + 0.35 * 5 = 2.0, on both sides of one pixel.
                 c.setLineWidth(0.25 + 0.35 * i);
                 c.drawLine(10 + 15 * i, 58, 20 + 15 * i, 10);
             }
         }},
        {"snapped 1px",
         [](AggCanvas& c) {
             c.setLineWidth(1.0);
             for (int i = 0; i < 5; ++i) {
                 // The 0.3 puts each line off the pixel grid on purpose (12.3, 29.3 and so on), so
                 // that snapToPixel, which changes x and y in place, has something to correct. The
                 // snapped x serves both ends, which keeps the line vertical.
                 double x = 12 + 17 * i + 0.3, y = 12;
                 c.snapToPixel(x, y);
                 c.drawLine(x, y, x, 58);
             }
         }},
    };
    constexpr int kColumns = 9, kCellWidth = 100, kCellHeight = 82;
    for (int i = 0; i < std::ssize(cells); ++i) {
        // The arithmetic is in integers, so cells start on whole pixels: entry 10 is in column 1
        // of row 1, at left 115 and top 96. The casts to an offset below therefore lose nothing.
        const double left = 10 + i % kColumns * (kCellWidth + 5), top = 10 + i / kColumns * (kCellHeight + 4);
        canvas.setFillColorPacked(packColor(28, 31, 37));
        canvas.setLineColorPacked(packColor(60, 66, 78));
        canvas.setLineWidth(1.0);
        // The half pixel centres the 1 pixel outline on a row or column of pixels: at left 10 it
        // covers 10 to 11 exactly instead of half of two columns.
        canvas.drawRectangle(left + 0.5, top + 0.5, left + kCellWidth - 0.5, top + kCellHeight - 0.5);
        canvas.setClipBox(left + 1, top + 1, left + kCellWidth - 1, top + kCellHeight - 1);
        shapePaint(canvas);
        // The shapes are drawn in cell coordinates by moving the clip box and the shapes alike.
        AggCanvas cell;
        CanvasImage whole = canvas.getImage();
        CanvasImage part(whole.pixelAt(static_cast<std::ptrdiff_t>(left), static_cast<std::ptrdiff_t>(top)), kCellWidth,
                         kCellHeight, whole.stride);
        part.firstRow = part.pixels;  // the descriptor of a part of a block: row 0 is where it was pointed
        // `pixels` is the lowest address of the block, which for a bottom-up one is the last row.
        // With the sheet's stride of -3840 it lies 81 * 3840 = 311040 bytes before row 0. It is
        // worked out from firstRow, so that has to be set first.
        if (whole.stride < 0)
            part.pixels = part.firstRow + static_cast<std::ptrdiff_t>(kCellHeight - 1) * whole.stride;
        // The cell draws straight into the sheet's memory, so nothing is copied back. As each
        // entry gets a new AggCanvas, a line width or path set by one can't reach the next.
        cell.attachImage(part);
        shapePaint(cell);
        cells[i].draw(cell);
        canvas.setClipBox(0, 0, kWidth, kHeight);
        caption(canvas, fonts, left + 4, top + kCellHeight - 6, cells[i].name);
    }
}

void drawPaints(AggCanvas& canvas, const Fonts& fonts, Pattern& pattern) {
    const double top = 190;
    // Writes the caption and returns the column's left edge. It has to come before the fill is
    // set, as the caption leaves the fill grey.
    const auto frame = [&](int column, const char* name) {
        const double left = 10 + column * 105;
        caption(canvas, fonts, left + 4, top + 96, name);
        return left;
    };
    canvas.setLineWidth(1.0);
    canvas.setLineColorPacked(kWhite);

    double x = frame(0, "linear");
    // Gradient points are in canvas coordinates, not relative to the shape, so they move with x.
    canvas.setFillLinearGradient(x, 0, x + 100, 0, kAmber, kBlue, 1.0);
    canvas.drawRectangle(x, top, x + 100, top + 80);
    x = frame(1, "linear, 0.3");
    canvas.setFillLinearGradient(x, top, x + 100, top + 80, kAmber, kBlue, 0.3);
    canvas.drawRectangle(x, top, x + 100, top + 80);
    x = frame(2, "three colours");
    // Both points have x = 0 because a vertical gradient depends on y alone.
    canvas.setFillLinearGradient3(0, top, 0, top + 80, packColor(250, 60, 60), kAmber, packColor(60, 200, 90));
    canvas.drawRectangle(x, top, x + 100, top + 80);
    x = frame(3, "radial");
    // The gradient's radius equals the disc's, so the last colour is reached just at the edge.
    canvas.setFillRadialGradient(x + 50, top + 40, 40, kWhite, kBlue, 1.0);
    canvas.drawEllipse(x + 50, top + 40, 40, 40);
    x = frame(4, "radial, three");
    canvas.setFillRadialGradient3(x + 50, top + 40, 40, kAmber, packColor(250, 60, 60), packColor(20, 20, 60));
    canvas.drawEllipse(x + 50, top + 40, 40, 40);
    x = frame(5, "line gradient");
    // Without a fill only the outline shows the gradient. It is 8 wide, so it reaches 42 + 4 = 46
    // from the centre and stays within the column.
    canvas.clearFillColor();
    canvas.setLineWidth(8.0);
    canvas.setLineLinearGradient(x, 0, x + 100, 0, kAmber, kBlue, 1.0);
    canvas.drawEllipse(x + 50, top + 40, 42, 32);
    x = frame(6, "global alpha 0.5");
    canvas.setLineWidth(1.0);
    canvas.setLineColorPacked(kWhite);
    // The rectangles overlap by 40 by 30 pixels, where the second shows the first through it. The
    // alpha is put back before the next caption, which would otherwise be faded too.
    canvas.setGlobalAlpha(0.5);
    canvas.setFillColorPacked(kAmber);
    canvas.drawRectangle(x, top, x + 70, top + 55);
    canvas.setFillColorPacked(kBlue);
    canvas.drawRectangle(x + 30, top + 25, x + 100, top + 80);
    canvas.setGlobalAlpha(1.0);
    x = frame(7, "plus");
    canvas.clearLineColor();
    canvas.setFillColor(200, 40, 40);
    canvas.drawEllipse(x + 38, top + 32, 30, 30);
    // The red disc is drawn before the mode changes, so it covers the panel, while green and blue
    // add to what is there. Red and green together give (240, 240, 80); where all three meet, each
    // component would sum to 280, more than a byte holds.
    canvas.setBlendMode(BlendMode::Plus);
    canvas.setFillColor(40, 200, 40);
    canvas.drawEllipse(x + 62, top + 32, 30, 30);
    canvas.setFillColor(40, 40, 200);
    canvas.drawEllipse(x + 50, top + 52, 30, 30);
    canvas.setBlendMode(BlendMode::Alpha);
    x = frame(8, "gamma 0.4");
    canvas.setCoverageGamma(0.4);
    canvas.setFillColorPacked(kAmber);
    canvas.drawEllipse(x + 50, top + 40, 38, 30);
    canvas.setCoverageGamma(1.0);

    // Images
    const double row = top + 110;
    CanvasImage image = pattern.image();
    x = 10;
    caption(canvas, fonts, x + 4, row + 96, "blend, alpha");
    canvas.blendImage(image, x + 4, row + 4);
    canvas.blendImage(image, x + 50, row + 4, 128);
    // Takes pixels 8 to 23 both ways, which is the middle four squares of the checkerboard.
    canvas.blendImageRect(image, 8, 8, 23, 23, x + 30, row + 50);
    x = 10 + 105;
    caption(canvas, fonts, x + 4, row + 96, "copy");
    canvas.copyImage(image, 0, 0, 31, 31, x + 4, row + 4);
    // The canvas is its own source here: the copy made just above is copied again. Source columns
    // x + 4 to x + 35 and target columns from x + 40 don't overlap, so no pixel is overwritten
    // before it is read.
    canvas.copyImage(canvas.getImage(), static_cast<int>(x + 4), static_cast<int>(row + 4), static_cast<int>(x + 35),
                     static_cast<int>(row + 35), x + 40, row + 30);
    canvas.setImageBlendColor(packColor(0, 0, 0, 255));
    for (int column = 2; column < 6; ++column) {
        x = 10 + column * 105;
        static const char* names[] = {"scaled, bilinear", "scaled, nearest", "parallelogram", "path with image"};
        caption(canvas, fonts, x + 4, row + 96, names[column - 2]);
        // Set on every pass, so only column 3 uses Nearest, and Bilinear is what remains for the
        // recoloured image after the loop.
        canvas.setImageFilter(column == 3 ? ImageFilter::Nearest : ImageFilter::Bilinear);
        if (column <= 3) {
            // The 32 pixel image becomes 96 by 80, enlarged 3 times across and 2.5 times down,
            // which makes the two filters easy to tell apart.
            canvas.transformWholeImage(image, x + 2, row + 2, x + 98, row + 82);
        } else if (column == 4) {
            // Three corners are enough, since the fourth follows from them: (20 + 80 - 96, 4 + 80
            // - 16) = (4, 68), still inside the column.
            const double corners[] = {x + 20, row + 4, x + 96, row + 16, x + 80, row + 80};
            canvas.transformWholeImageToParallelogram(image, corners);
        } else {
            // The star also supplies the path that the next call fills with the image, so the two
            // must stay together in this order.
            canvas.drawStar(x + 50, row + 42, 18, 40, -kPi / 2, 6);
            canvas.fillPathWithWholeImage(image, x, row, x + 100, row + 84);
        }
    }
    x = 10 + 6 * 105;
    caption(canvas, fonts, x + 4, row + 96, "recoloured");
    // Source-in keeps the blend colour and takes only the alpha of the image, so the checkerboard
    // disappears. The alpha is 200 where the image is opaque and about 200 * 128 / 255 = 100 in
    // its corner.
    canvas.setImageBlendMode(BlendMode::SrcIn);
    canvas.setImageBlendColor(packColor(250, 200, 60, 200));
    canvas.transformWholeImage(image, x + 2, row + 2, x + 98, row + 82);
    canvas.setImageBlendMode(BlendMode::Dst);
}

/// Sizes 9 to 14 in every render type, regular and bold.
void drawTextGrid(AggCanvas& canvas, const Fonts& fonts, double top, TextHinting hinting, const char* hintingName) {
    // `types` and `typeNames` go together by index, and the loop's 4 has to match their length.
    // Four columns of 237 end at 958, so a fifth wouldn't fit the sheet.
    static const FontRenderType types[] = {FontRenderType::Mono, FontRenderType::Gray, FontRenderType::Lcd,
                                           FontRenderType::Outline};
    static const char* typeNames[] = {"mono", "gray", "lcd", "outline"};
    canvas.setTextAlignment(TextAlignX::Left, TextAlignY::Baseline);
    for (int t = 0; t < 4; ++t) {
        const double left = 10 + t * 237;
        caption(canvas, fonts, left, top, (std::string(typeNames[t]) + ", " + hintingName).c_str());
        canvas.setTextHinting(hinting);
        for (int size = 9; size <= 14; ++size) {
            // Baselines run from top + 25 for size 9 to top + 120 for size 14, so a grid started
            // at 420 ends before the next one at 560.
            const double y = top + 6 + (size - 8) * 19.0;
            for (int bold = 0; bold < 2; ++bold) {
                fonts.select(canvas, bold != 0, size, types[t]);
                canvas.setFillColorPacked(bold ? kAmber : kWhite);
                canvas.clearLineColor();
                // The regular text has letters of two bytes in UTF-8, so the grid also shows
                // characters outside ASCII.
                const std::string text = std::to_string(size) + (bold ? " Gain -12.5 dB" : " Größe Hz ms");
                canvas.drawText(left + bold * 110, y, text);
            }
        }
        // Put back within the loop, because the next column's caption is drawn before that column
        // sets its hinting.
        canvas.setTextHinting(TextHinting::Font);
    }
}

void drawText(AggCanvas& canvas, const Fonts& fonts) {
    drawTextGrid(canvas, fonts, 420, TextHinting::Font, "the font's hinting");
    // The editors draw their texts so.
    drawTextGrid(canvas, fonts, 560, TextHinting::Automatic, "automatic hinting");
    // Repeats the top of the second grid, whose last baseline is at 680; the rows below start at
    // 710. Moving that grid means changing this too.
    const double top = 560;
    // Alignment, angle, weight and width scale.
    const double y = top + 150;
    fonts.select(canvas, false, 14, FontRenderType::Gray);
    canvas.setFillColorPacked(kWhite);
    canvas.setLineColorPacked(kGrey);
    canvas.setLineWidth(1.0);
    // A guide at the x that the three texts are aligned to: one should start at it, one straddle
    // it and one end at it.
    canvas.drawLine(60, y - 12, 60, y + 40);
    const TextAlignX alignments[] = {TextAlignX::Left, TextAlignX::Center, TextAlignX::Right};
    for (int i = 0; i < 3; ++i) {
        canvas.setTextAlignment(alignments[i], TextAlignY::Center);
        canvas.drawText(60, y + i * 17, "Align");
    }
    canvas.setTextAlignment(TextAlignX::Left, TextAlignY::Baseline);
    const double weights[] = {0.0, 0.5, 1.0};
    for (int i = 0; i < 3; ++i) {
        // The font is selected anew after each change of weight, and likewise after each change of
        // width scale below.
        canvas.setFontWeight(weights[i]);
        fonts.select(canvas, false, 12, FontRenderType::Gray);
        // to_string writes six decimals, so 0.5 becomes "0.500000" and the first three characters
        // are "0.5".
        canvas.drawText(140, y + i * 17, "Weight " + std::to_string(weights[i]).substr(0, 3));
    }
    // The loop ends with weight 1.0, which would otherwise carry over into the width samples.
    canvas.setFontWeight(0.0);
    const double scales[] = {1.0, 1.2, 0.8};
    for (int i = 0; i < 3; ++i) {
        canvas.setFontWidthScale(scales[i]);
        fonts.select(canvas, false, 12, FontRenderType::Lcd);
        canvas.drawText(300, y + i * 17, "Width x" + std::to_string(scales[i]).substr(0, 3));
    }
    canvas.setFontWidthScale(1.0);
    for (int i = 0; i < 3; ++i) {
        // The angles are 0, 0.3 and 0.6, so the first text stays level for comparison; the middle
        // one is bold.
        fonts.select(canvas, i == 1, 16, FontRenderType::Outline, 0.3 * i);  // only above 0.01 does it turn
        canvas.setFillColorPacked(kAmber);
        canvas.clearLineColor();
        canvas.drawText(470 + 110 * i, y + 30, "Turned");
    }
    // Broken UTF-8 and a clip of one row draw what they can and nothing outside.
    fonts.select(canvas, false, 12, FontRenderType::Gray);
    canvas.setFillColorPacked(kWhite);
    // 0xC3 opens a sequence of two bytes but a space follows it, and 0xFF and 0xFE occur nowhere
    // in valid UTF-8. The spaces after the escapes also end them, as a hex escape takes in every
    // hex digit that follows.
    canvas.drawText(800, y, "bad \xC3 \xFF\xFE ok");
    // The row is 730 and the baseline 734, so the clip cuts through the letters and leaves a thin
    // slice of them.
    canvas.setClipBox(800, y + 20, 950, y + 20);
    canvas.drawText(800, y + 24, "one row only");
    canvas.setClipBox(0, 0, kWidth, kHeight);
}

/// The part of the image, each pixel as a square of `zoom` pixels; top-down.
std::vector<std::uint8_t> magnify(const CanvasImage& image, int zoom, int left, int top, int width, int height) {
    // The size is multiplied as size_t after the first product. The largest that main allows is
    // 15360 * 13760 * 4, about 845 million bytes.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width * zoom) * height * zoom * 4);
    std::uint8_t* to = out.data();
    // Integer division repeats source pixels: with zoom 4 and left 100, output columns 0 to 3 read
    // column 100 and column 4 reads 101. pixelAt finds rows by the image's stride, which is how a
    // bottom-up sheet comes out top-down.
    for (int y = 0; y < height * zoom; ++y)
        for (int x = 0; x < width * zoom; ++x, to += 4)
            std::copy_n(image.pixelAt(left + x / zoom, top + y / zoom), 4, to);
    return out;
}

bool savePng(const std::string& path, const CanvasImage& image) {
    // libpng's simplified interface needs the structure zeroed, with the version set, before its
    // first use.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_BGRA;
    png.width = image.width;
    png.height = image.height;
    // The macro gives an upper bound for the encoded size, so a single call is enough and no first
    // pass is needed to measure it.
    std::vector<std::uint8_t> file(PNG_IMAGE_PNG_SIZE_MAX(png));
    png_alloc_size_t size = file.size();
    // With one byte a component, the stride counts components; a negative one says that the block is bottom-up.
    return png_image_write_to_memory(&png, file.data(), &size, 0, image.pixels, image.stride, nullptr) &&
           Core::writeFile(path, {file.data(), size});
}

}  // namespace

// Exits with 0 on success, by reaching the end of main, with 1 if the file can't be written and
// with 2 for wrong arguments.
int main(int argc, char** argv) {
    int zoom = 1, left = 0, top = 0, width = kWidth, height = kHeight;
    if (argc == 7) {
        // atoi gives 0 for text that isn't a number, which the check below refuses for the zoom,
        // width and height.
        zoom = std::atoi(argv[2]), left = std::atoi(argv[3]), top = std::atoi(argv[4]);
        width = std::atoi(argv[5]), height = std::atoi(argv[6]);
    }
    // Keeps magnify's reads inside the sheet and, through the limit of 16, its output to a size
    // that int row lengths can hold. With the file name alone, the defaults pass, as 0 + 960 <=
    // 960.
    const bool fits = zoom >= 1 && zoom <= 16 && left >= 0 && top >= 0 && width > 0 && height > 0 &&
                      left + width <= kWidth && top + height <= kHeight;
    if ((argc != 2 && argc != 7) || !fits) {
        std::fprintf(stderr, "usage: specimen FILE.png [ZOOM LEFT TOP WIDTH HEIGHT], within %d x %d\n", kWidth,
                     kHeight);
        return 2;
    }
    // Bottom-up, as a frame's bitmap is.
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    AggCanvas canvas;
    // The pointer is to the lowest address even though the stride is negative, so the top row of
    // the sheet is the last in memory, 859 * 3840 bytes in.
    canvas.attach(pixels.data(), kWidth, kHeight, -4 * kWidth);
    canvas.clearAllPacked(kPanel);
    const Fonts fonts;
    Pattern pattern;
    drawShapes(canvas, fonts);
    drawPaints(canvas, fonts, pattern);
    drawText(canvas, fonts);
    // A zoom of 1 takes this path too, as it is also what turns the rows top-down for savePng.
    std::vector<std::uint8_t> part = magnify(canvas.getImage(), zoom, left, top, width, height);
    if (!savePng(argv[1], {part.data(), static_cast<std::uint32_t>(width * zoom),
                           static_cast<std::uint32_t>(height * zoom), 4 * width * zoom})) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
}
