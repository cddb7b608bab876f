#pragma once

#include "canvas/CanvasImage.h"
#include "canvas/CanvasTypes.h"

#include <agg_basics.h>
#include <agg_color_rgba.h>
#include <agg_scanline_p.h>

/// Packed, so that the inside of a shape arrives as one run for each row.
using CanvasScanline = agg::scanline32_p8;

/// Combines a premultiplied colour, weighted by a cover, with a pixel of blue, green, red, alpha.
using CompositeFunction = void (*)(agg::int8u* pixel, agg::int8u r, agg::int8u g, agg::int8u b, agg::int8u a,
                                   agg::cover_type cover);

/// Null for the modes that are drawn by plain alpha blending.
CompositeFunction compositeFunctionFor(BlendMode mode);

inline agg::rgba8 unpackColor(PackedColor color) {
    return {color & 255, color >> 8 & 255, color >> 16 & 255, color >> 24};
}

/// A canvas's pixel block with its clip box and blend mode. Every pixel that the canvas writes, it writes here.
class CanvasTarget {
public:
    enum class Colors { Straight, Premultiplied };
    enum class Transfer { Blend, Copy };

    void attach(const CanvasImage& image);
    const CanvasImage& image() const { return block; }

    /// Any two opposite corners, both inclusive.
    void setClipBox(agg::rect_i corners);
    const agg::rect_i& clipBox() const { return clip; }

    void setBlendMode(BlendMode newMode);
    BlendMode blendMode() const { return mode; }

    void clearAll(agg::rgba8 color);
    void clearClipBox(agg::rgba8 color);

    /// Plain alpha blending, whatever the blend mode.
    void blendPixel(int x, int y, agg::rgba8 color, unsigned cover);

    void blendScanline(const CanvasScanline& scanline, agg::rgba8 color);

    /// The scanline's x counts thirds of a pixel: red, green, blue. Ignores the blend mode and leaves alpha alone.
    void blendLcdScanline(const CanvasScanline& scanline, agg::rgba8 color);

    /// One colour for each pixel of a scanline's span.
    void blendSpan(const CanvasScanline::span& span, int y, const agg::rgba8* colors, Colors kind);

    /// Puts an inclusive area of a premultiplied image with its first corner at (x, y).
    void transferImage(const CanvasImage& source, const agg::rect_i& area, int x, int y, Transfer transfer,
                       std::uint8_t cover);

private:
    /// What the clip box leaves of a span.
    struct Run {
        int count = 0;
        int skipped = 0;
        std::uint8_t* pixels = nullptr;
    };

    Run visiblePart(const CanvasScanline::span& span, int y) const;
    void clearArea(const agg::rect_i& area, agg::rgba8 color);
    void blendStraight(std::uint8_t* pixel, agg::rgba8 color, agg::cover_type cover) const;
    void blendPremultiplied(std::uint8_t* pixel, agg::rgba8 color, agg::cover_type cover) const;
    void blendImageRow(std::uint8_t* row, const std::uint8_t* source, int count, std::uint8_t cover) const;

    CanvasImage block;
    agg::rect_i clip{0, 0, -1, -1};
    BlendMode mode = BlendMode::Alpha;
    CompositeFunction composite = nullptr;
};
