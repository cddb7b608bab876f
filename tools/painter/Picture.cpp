/*
 * Paints shapes, glows and text into a block of pixels and writes it out as a PNG. The frames lie
 * below each other in one buffer, and selectFrame points the canvas at one of them, so drawing
 * calls use that frame's coordinates. Most shapes first set their colour through fillWith or
 * strokeWith and then draw through the canvas, while glow, addGrain and savePng work on the bytes
 * themselves. Those bytes are blue, green, red, alpha, with the colours premultiplied by alpha.
 */
#include "painter/Picture.h"

#include "CORE/Files.h"
#include "CORE/ResourceIndexReader.h"
#include "fonts/FontArchive.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Painter {
namespace {

constexpr int kPixelBytes = CanvasImage::kBytesPerPixel;

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

void selectFont(AggCanvas& canvas, const Lettering& style) {
    // Each font is read once, on first use, and stays in memory until the program ends, so its
    // address holds for every later call.
    static const Core::Bytes regular = ResourceIndexReader(Resources::fontArchive()).read("arial.ttf").value();
    static const Core::Bytes bold = ResourceIndexReader(Resources::fontArchive()).read("arialbd.ttf").value();
    const Core::Bytes& font = style.bold ? bold : regular;
    canvas.setTextHinting(TextHinting::Automatic);
    canvas.setFont(style.bold ? "bold" : "regular", font.data(), int(font.size()), style.size, FontRenderType::Gray);
}

}  // namespace

Spot Spot::around(double distance, double degrees) const {
    // Heights grow downwards, so the cosine is subtracted: 0 degrees goes up and 90 degrees goes
    // right.
    return {x + distance * std::sin(radians(degrees)), y - distance * std::cos(radians(degrees))};
}

// The buffer starts zeroed, which means transparent. It is sized from the size member, which must
// stay declared before it. The canvas paints straight into this memory, so the vector must not be
// resized later.
Picture::Picture(Layout::Size frameSize, int frameCount)
    : size(frameSize), pixels(std::size_t(size.width) * size.height * frameCount * kPixelBytes) {
    selectFrame(0);
}

void Picture::selectFrame(int index) {
    const int stride = size.width * kPixelBytes;
    // The checked access throws std::out_of_range for a frame past the last one.
    canvas.attach(&pixels.at(std::size_t(index) * size.height * stride), size.width, size.height, stride);
}

// The two heights say where a blend starts and ends; a plain colour ignores them. The line colour
// is cleared so that a filled shape gets no rim from an earlier stroke.
void Picture::fillWith(Paint paint, double top, double bottom) {
    canvas.clearLineColor();
    if (PackedColor(paint.top) == paint.bottom)
        canvas.setFillColorPacked(paint.top);
    else
        canvas.setFillLinearGradient(0, top, 0, bottom, paint.top, paint.bottom);
}

void Picture::strokeWith(Paint paint, double width, double top, double bottom) {
    canvas.clearFillColor();
    canvas.setLineWidth(width);
    if (PackedColor(paint.top) == paint.bottom)
        canvas.setLineColorPacked(paint.top);
    else
        canvas.setLineLinearGradient(0, top, 0, bottom, paint.top, paint.bottom);
}

void Picture::box(Layout::Rect rect, double radius, Paint paint) {
    fillWith(paint, rect.top, rect.bottom);
    if (radius > 0)
        canvas.drawRoundedRect(rect.left, rect.top, rect.right, rect.bottom, radius);
    else
        canvas.drawRectangle(rect.left, rect.top, rect.right, rect.bottom);
}

void Picture::outline(Layout::Rect rect, double radius, Paint paint) {
    strokeWith(paint, 1, rect.top, rect.bottom);
    // Half a pixel inwards puts the line on pixel centres: a left edge at 10 is drawn at 10.5 and
    // fills column 10 exactly.
    canvas.drawRoundedRect(rect.left + 0.5, rect.top + 0.5, rect.right - 0.5, rect.bottom - 0.5, radius);
}

void Picture::disc(Spot centre, double radius, Paint paint) {
    fillWith(paint, centre.y - radius, centre.y + radius);
    canvas.drawEllipse(centre.x, centre.y, radius, radius);
}

void Picture::ring(Spot centre, double radius, double width, Paint paint) {
    strokeWith(paint, width, centre.y - radius, centre.y + radius);
    canvas.drawEllipse(centre.x, centre.y, radius, radius);
}

void Picture::glow(Spot centre, double inner, double outer, Color color) {
    // Pixel by pixel: the eye needs a smoother fall than that of a linear gradient.
    const CanvasImage image = canvas.getImage();
    // These loops write to memory without the canvas, so they must stop at the edges of the frame
    // themselves.
    for (int y = std::max(0, int(centre.y - outer)); y < std::min<double>(size.height, centre.y + outer); ++y) {
        for (int x = std::max(0, int(centre.x - outer)); x < std::min<double>(size.width, centre.x + outer); ++x) {
            const double dx = x + 0.5 - centre.x;
            const double dy = y + 0.5 - centre.y;
            // Runs from 1 at the inner radius to 0 at the outer one, which must differ or this
            // divides by zero. The next line bends it into a smooth curve: t = 0.25 becomes 0.16,
            // while 0.5 stays 0.5.
            const double t = std::clamp((outer - std::sqrt(dx * dx + dy * dy)) / (outer - inner), 0.0, 1.0);
            const double cover = t * t * (3 - 2 * t) * color.alpha / 255;
            // In the byte order of the pixels. Alpha is blended as a fourth channel with a source
            // of 255, which keeps the result premultiplied: white at half cover on an empty pixel
            // gives 128 in all four.
            const unsigned source[] = {color.blue, color.green, color.red, 255};
            std::uint8_t* pixel = image.pixelAt(x, y);
            for (int channel = 0; channel < kPixelBytes; ++channel)
                pixel[channel] = std::uint8_t(source[channel] * cover + pixel[channel] * (1 - cover) + 0.5);
        }
    }
}

void Picture::arc(Spot centre, double radius, double from, double to, double width, Color color) {
    strokeWith(color, width, 0, 0);
    // Straight pieces of at most two degrees stand in for the curve; a sweep of 270 degrees takes
    // 136. At radius 55 they stray from it by less than a hundredth of a pixel. The extra 1 avoids
    // dividing by zero when both angles are equal.
    const int steps = 1 + int(std::abs(to - from) / 2);
    canvas.resetPath();
    for (int step = 0; step <= steps; ++step) {
        const Spot spot = centre.around(radius, from + (to - from) * step / steps);
        step == 0 ? canvas.moveTo(spot.x, spot.y) : canvas.lineTo(spot.x, spot.y);
    }
    canvas.drawPath(DrawPathMode::Stroke);
}

void Picture::line(Spot from, Spot to, double width, Color color) {
    strokeWith(color, width, 0, 0);
    canvas.drawLine(from.x, from.y, to.x, to.y);
}

// Needs at least one corner. The path starts at the last corner, so the loop closes it.
void Picture::polygon(const std::vector<Spot>& corners, Paint paint) {
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Spot::y);
    fillWith(paint, top.y, bottom.y);
    canvas.resetPath();
    canvas.moveTo(corners.back().x, corners.back().y);
    for (const Spot& corner : corners)
        canvas.lineTo(corner.x, corner.y);
    canvas.drawPath(DrawPathMode::Fill);
}

double Picture::text(std::string_view letters, Spot at, TextAlignX align, const Lettering& style) {
    selectFont(canvas, style);
    fillWith(style.color, 0, 0);
    canvas.setTextAlignment(TextAlignX::Left, TextAlignY::Baseline);

    // Letters start on whole pixels, which keeps small ones sharp.
    const auto advance = [&](const char& letter) {
        return std::round(canvas.getTextWidth({&letter, 1}) + style.spacing);
    };
    // Cancels the spacing after the last letter. Three letters of 6.3 pixels with spacing 0.6
    // advance 7 each, which makes 20.4.
    double width = -style.spacing;
    for (const char& letter : letters)
        width += advance(letter);

    constexpr double kCapitalHeight = 0.72;
    double x = std::round(at.x - (align == TextAlignX::Left ? 0 : align == TextAlignX::Right ? width : width / 2));
    // Size 10 has capitals 7.2 high, so the baseline lies 3.6 below the middle before rounding.
    const double baseline = std::round(at.y + style.size * kCapitalHeight / 2);
    for (const char& letter : letters) {
        canvas.drawText(x, baseline, {&letter, 1});
        x += advance(letter);
    }
    return width;
}

// Covers all frames, not just the selected one. The generator keeps its default seed, so the same
// picture gets the same grain on every run.
void Picture::addGrain() {
    std::minstd_rand random;
    for (std::size_t at = 0; at < pixels.size(); at += kPixelBytes) {
        const int grain = int(random() % 3) - 1;
        // One step of -1, 0 or 1 goes to all three colours, which leaves the hue nearly alone. The
        // limit at alpha keeps the pixel validly premultiplied and empty pixels empty.
        for (int channel = 0; channel < CanvasImage::kAlpha; ++channel)
            pixels[at + channel] = std::clamp<int>(pixels[at + channel] + grain, 0, pixels[at + CanvasImage::kAlpha]);
    }
}

void Picture::savePng(const std::string& path) const {
    // The canvas leaves colours premultiplied; a PNG holds them plain.
    std::vector<std::uint8_t> plain = pixels;
    for (std::size_t at = 0; at < plain.size(); at += kPixelBytes) {
        const unsigned alpha = plain[at + CanvasImage::kAlpha];
        // Divides with rounding: 64 at alpha 128 becomes 128. Empty pixels are skipped, as they
        // would divide by zero, and the cap at 255 catches a colour that exceeds its alpha.
        for (int channel = 0; alpha != 0 && channel < CanvasImage::kAlpha; ++channel)
            plain[at + channel] = std::min(255u, (plain[at + channel] * 255 + alpha / 2) / alpha);
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    image.width = size.width;
    // The height counts the rows of all frames, so a film strip is saved as one tall image.
    image.height = png_uint_32(plain.size() / kPixelBytes / size.width);

    std::vector<std::uint8_t> file(PNG_IMAGE_PNG_SIZE_MAX(image));
    // Goes in as the room available and comes back as the length of the PNG, which is all that
    // gets written to disk.
    png_alloc_size_t fileSize = file.size();
    if (!png_image_write_to_memory(&image, file.data(), &fileSize, 0, plain.data(), 0, nullptr) ||
        !Core::writeFile(path, {file.data(), fileSize}))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace Painter
