/*
 * Writes colours, spans and image areas into a block of pixels, within a clip box that is either
 * inside the block or empty. The drawing operations cut their input to that box first, and the
 * address arithmetic relies on it. What remains goes to a compositing function if the blend mode
 * has one, and otherwise to plain alpha blending, with whole runs and rows handed to PixelRows.
 * attach() comes first, as it sets the block and resets the clip box.
 */
#include "canvas/CanvasTarget.h"

#include "canvas/PixelRows.h"

#include <agg_pixfmt_rgba.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kPixelBytes = CanvasImage::kBytesPerPixel;

// Blue goes in as packColor's red, since the lowest byte comes first in memory and the block
// stores blue first. Opaque red becomes 0xFFFF0000, the bytes 0, 0, 255, 255.
std::uint32_t toPixel(agg::rgba8 color, unsigned alpha) {
    return packColor(color.b, color.g, color.r, alpha);
}

/// AGG's own additive operator also holds each colour below the alpha, and works in floating point.
void addSaturating(agg::int8u* pixel, agg::int8u r, agg::int8u g, agg::int8u b, agg::int8u a, agg::cover_type cover) {
    const std::uint8_t source[] = {b, g, r, a};
    PixelRows::add(pixel, source, 1, cover);
}

/// A span of negative length is a run with a single cover.
agg::cover_type coverAt(const CanvasScanline::span& span, int index) {
    return span.covers[span.len < 0 ? 0 : index];
}

template <class Visit>
void forEachSpan(const CanvasScanline& scanline, Visit visit) {
    // AGG scanlines offer a first span and a count but no end, so the loop counts down.
    auto span = scanline.begin();
    for (unsigned left = scanline.num_spans(); left > 0; --left, ++span)
        visit(*span);
}

}  // namespace

CompositeFunction compositeFunctionFor(BlendMode mode) {
    const auto& operators = agg::comp_op_table_rgba<agg::rgba8, agg::order_bgra>::g_comp_op_func;
    // The enum must keep AGG's order within each of the two ranges. Screen, one after Multiply,
    // picks the operator one after comp_op_multiply.
    const auto countFrom = [mode](BlendMode first) { return static_cast<int>(mode) - static_cast<int>(first); };
    if (mode == BlendMode::Plus)
        return addSaturating;
    if (mode >= BlendMode::Clear && mode <= BlendMode::Xor)
        return operators[agg::comp_op_clear + countFrom(BlendMode::Clear)];
    if (mode >= BlendMode::Multiply && mode <= BlendMode::Exclusion)
        return operators[agg::comp_op_multiply + countFrom(BlendMode::Multiply)];
    return nullptr;
}

void CanvasTarget::attach(const CanvasImage& image) {
    // Without pixels the sizes are dropped too, which leaves the clip box empty and so keeps later
    // drawing away from the null pointer.
    block = image.pixels ? image : CanvasImage{};
    setClipBox({0, 0, static_cast<int>(block.width), static_cast<int>(block.height)});
}

void CanvasTarget::setClipBox(agg::rect_i corners) {
    // On a block of 100 × 50, the corners (120, 10) and (90, -5) become (90, 0) to (99, 10).
    clip = corners.normalize();
    if (!clip.clip({0, 0, static_cast<int>(block.width) - 1, static_cast<int>(block.height) - 1}))
        clip = {1, 1, 0, 0};
}

void CanvasTarget::setBlendMode(BlendMode newMode) {
    mode = newMode;
    composite = compositeFunctionFor(mode);
}

void CanvasTarget::clearAll(agg::rgba8 color) {
    clearArea({0, 0, static_cast<int>(block.width) - 1, static_cast<int>(block.height) - 1}, color);
}

void CanvasTarget::clearClipBox(agg::rgba8 color) {
    clearArea(clip, color);
}

void CanvasTarget::clearArea(const agg::rect_i& area, agg::rgba8 color) {
    for (int y = area.y1; y <= area.y2; ++y)
        PixelRows::fill(block.pixelAt(area.x1, y), area.x2 - area.x1 + 1, toPixel(color, color.a));
}

void CanvasTarget::blendPixel(int x, int y, agg::rgba8 color, unsigned cover) {
    if (!clip.hit_test(x, y))
        return;
    std::uint8_t* pixel = block.pixelAt(x, y);
    // The + 1 lets full cover keep the colour's alpha: 255 * 256 >> 8 is 255. Alpha 128 at cover
    // 127 gives 64.
    const int alpha = color.a * static_cast<int>(cover + 1) >> 8;
    // Stored directly, because the blend below would fall short: from 0 towards 255 it reaches
    // just 254.
    if (alpha == 255)
        return PixelRows::fill(pixel, 1, toPixel(color, 255));

    const std::uint8_t channels[] = {color.b, color.g, color.r};
    for (int i = 0; i < 3; ++i)
        pixel[i] = static_cast<std::uint8_t>(pixel[i] + ((channels[i] - pixel[i]) * alpha >> 8));
    std::uint8_t& opacity = pixel[CanvasImage::kAlpha];
    // The union of both opacities: 64 over 128 gives 64 + 128 - 32 = 160. Adding 255 before the
    // shift keeps an opaque pixel at exactly 255.
    opacity = static_cast<std::uint8_t>(alpha + opacity - ((alpha * opacity + 255) >> 8));
}

CanvasTarget::Run CanvasTarget::visiblePart(const CanvasScanline::span& span, int y) const {
    // A span at x = -3 of length 10, in a clip box from 0 to 4, gives 5 pixels with 3 skipped. A
    // span wholly outside gives a count of 0, on which the callers do nothing.
    const int first = std::max(span.x, clip.x1);
    const int last = std::min(span.x + std::abs(span.len) - 1, clip.x2);
    if (y < clip.y1 || y > clip.y2 || first > last)
        return {};
    return {last - first + 1, first - span.x, block.pixelAt(first, y)};
}

inline void CanvasTarget::blendStraight(std::uint8_t* pixel, agg::rgba8 color, agg::cover_type cover) const {
    // The compositing functions expect premultiplied colours, so the straight colour is multiplied
    // by its alpha here.
    if (composite)
        composite(pixel, agg::rgba8::multiply(color.r, color.a), agg::rgba8::multiply(color.g, color.a),
                  agg::rgba8::multiply(color.b, color.a), color.a, cover);
    else
        agg::blender_bgra32::blend_pix(pixel, color.r, color.g, color.b, color.a, cover);
}

inline void CanvasTarget::blendPremultiplied(std::uint8_t* pixel, agg::rgba8 color, agg::cover_type cover) const {
    if (composite)
        composite(pixel, color.r, color.g, color.b, color.a, cover);
    else if (color.a != 0)
        agg::blender_bgra32_pre::blend_pix(pixel, color.r, color.g, color.b, color.a, cover);
}

void CanvasTarget::blendScanline(const CanvasScanline& scanline, agg::rgba8 color) {
    forEachSpan(scanline, [&](const CanvasScanline::span& span) {
        const Run run = visiblePart(span, scanline.y());
        // Only a run with a single cover, blended plainly, can take the fast paths below; other
        // spans go pixel by pixel.
        if (span.len > 0 || composite) {
            for (int i = 0; i < run.count; ++i)
                blendStraight(run.pixels + i * kPixelBytes, color, coverAt(span, run.skipped + i));
        } else if (const agg::int8u alpha = agg::rgba8::mult_cover(color.a, *span.covers); alpha == 255) {
            PixelRows::fill(run.pixels, run.count, toPixel(color, 255));
        } else {
            // The pixel is passed as opaque, so that its alpha also moves towards 255 by the same
            // share as the colours.
            PixelRows::mix(run.pixels, run.count, toPixel(color, 255), alpha);
        }
    });
}

void CanvasTarget::blendLcdScanline(const CanvasScanline& scanline, agg::rgba8 color) {
    // Tested before the row's address is formed, as pixelAt() needs a row inside the block.
    if (scanline.y() < clip.y1 || scanline.y() > clip.y2)
        return;
    const std::uint8_t ink[] = {color.r, color.g, color.b};
    std::uint8_t* row = block.pixelAt(0, scanline.y());
    forEachSpan(scanline, [&](const CanvasScanline::span& span) {
        const int end = std::min(span.x + std::abs(span.len), 3 * clip.x2);
        for (int x = std::max(span.x, 3 * clip.x1); x < end; ++x) {
            const int alpha = color.a * (coverAt(span, x - span.x) + 1) >> 8;
            // Red, green and blue lie in falling order within a pixel. For x = 7 the pixel is 2
            // and the remainder 1, so the byte is 8 + 2 - 1 = 9, its green.
            std::uint8_t& channel = row[x / 3 * kPixelBytes + CanvasImage::kRed - x % 3];
            channel = static_cast<std::uint8_t>(channel + (alpha * (ink[x % 3] - channel) >> 8));
        }
    });
}

void CanvasTarget::blendSpan(const CanvasScanline::span& span, int y, const agg::rgba8* colors, Colors kind) {
    const Run run = visiblePart(span, y);
    for (int i = 0; i < run.count; ++i) {
        // Colours and covers are counted from the span's own start, so what was clipped off on the
        // left must be skipped in both.
        const int index = run.skipped + i;
        if (kind == Colors::Straight)
            blendStraight(run.pixels + i * kPixelBytes, colors[index], coverAt(span, index));
        else
            blendPremultiplied(run.pixels + i * kPixelBytes, colors[index], coverAt(span, index));
    }
}

void CanvasTarget::blendImageRow(std::uint8_t* row, const std::uint8_t* source, int count, std::uint8_t cover) const {
    if (!composite)
        return PixelRows::blend(row, source, count, cover);
    // Gives what addSaturating would for each pixel, but for the whole row in one call.
    if (mode == BlendMode::Plus)
        return PixelRows::add(row, source, count, cover);
    for (; count > 0; --count, row += kPixelBytes, source += kPixelBytes)
        composite(row, source[CanvasImage::kRed], source[CanvasImage::kGreen], source[CanvasImage::kBlue],
                  source[CanvasImage::kAlpha], cover);
}

void CanvasTarget::transferImage(const CanvasImage& source, const agg::rect_i& area, int x, int y, Transfer transfer,
                                 std::uint8_t cover) {
    using Area = agg::rect_base<std::int64_t>;
    // In 64 bits, so that differences between extreme coordinates cannot overflow.
    const std::int64_t dx = std::int64_t{x} - area.x1;
    const std::int64_t dy = std::int64_t{y} - area.y1;
    // Kept in source coordinates: cut to the source, then to the clip box shifted back. An area
    // from 0 to 9 put at x = -4 has dx = -4, so with a clip box starting at 0 it begins at source
    // column 4.
    Area visible(area.x1, area.y1, area.x2, area.y2);
    if (source.isEmpty() || !visible.clip({0, 0, source.width - 1, source.height - 1}) ||
        !visible.clip({clip.x1 - dx, clip.y1 - dy, clip.x2 - dx, clip.y2 - dy}))
        return;

    const auto count = static_cast<int>(visible.x2 - visible.x1 + 1);
    for (std::int64_t i = 0; i <= visible.y2 - visible.y1; ++i) {
        // The source may be this very block: a row is read before anything moves onto it.
        const std::int64_t sourceY = dy > 0 ? visible.y2 - i : visible.y1 + i;
        const std::uint8_t* from = source.pixelAt(visible.x1, sourceY);
        std::uint8_t* to = block.pixelAt(visible.x1 + dx, sourceY + dy);
        if (transfer == Transfer::Copy)
            std::memmove(to, from, static_cast<std::size_t>(count) * kPixelBytes);
        else
            blendImageRow(to, from, count, cover);
    }
}
