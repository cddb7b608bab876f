/*
 * Holds what a canvas keeps between calls and the chain that turns a path into pixels. Points in
 * path are flattened by curveConverter and mapped to pixels by fillPipeline, or widened by stroker
 * first and then mapped by strokePipeline. Coverage is read row by row through scanline and
 * blended into target. Text goes from fontEngine through fontCache to drawGlyph, which comes back
 * to path for outline glyphs. The scanline and the span buffer are shared, so one sweep must end
 * before another starts.
 */
#pragma once

#include "canvas/AggCanvas.h"
#include "canvas/CanvasFontEngine.h"
#include "canvas/CanvasGeometry.h"
#include "canvas/CanvasPaint.h"
#include "canvas/CanvasTarget.h"
#include "canvas/GlyphCache.h"

#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_image_filters.h>
#include <agg_path_storage.h>
#include <agg_span_allocator.h>

#include <cstdlib>

/// The inside of AggCanvas, for its own source files only. All buffers keep their memory between drawings.
struct AggCanvas::State {
    static constexpr unsigned kMaxFonts = 32;

    using Curves = CurveFlattener<agg::path_storage>;
    using Stroker = agg::conv_stroke<Curves>;

    State();

    agg::rgba8 withGlobalAlpha(PackedColor color) const;
    std::uint8_t scaleAlpha(unsigned alpha) const;
    CanvasPaint::Ramp makeRamp(PackedColor c1, PackedColor c2, double profile, int halfWidth) const;
    CanvasPaint::Ramp makeRamp(PackedColor c1, PackedColor c2, PackedColor c3) const;

    bool isPathDrawable() const;
    void rasterizeFill();
    void drawPath(DrawPathMode mode);

    /// Paints what the rasterizer holds.
    void render(CanvasPaint& paint);
    void paintScanline(CanvasPaint& paint);

    /// Puts each row of a rasterizer or a stored glyph into `scanline`, and calls `drawScanline`.
    template <class Coverage, class Draw>
    void sweep(Coverage& coverage, Draw drawScanline) {
        if (!coverage.rewind_scanlines())
            return;
        // Has to come before the first row, because it sizes the scanline for the widest one.
        scanline.reset(coverage.min_x(), coverage.max_x());
        while (coverage.sweep_scanline(scanline))
            drawScanline();
    }

    /// Blends the colours of a span generator through `scanline`.
    template <class Generator>
    void blendGenerated(Generator& generator, CanvasTarget::Colors kind) {
        auto span = scanline.begin();
        for (unsigned left = scanline.num_spans(); left > 0; --left, ++span) {
            // A packed scanline marks a run of equal coverage by a negative length, so -5 still
            // means five pixels to colour.
            const auto count = static_cast<unsigned>(std::abs(span->len));
            // The buffer is used again for the next span, so the colours must be blended before
            // the loop goes on.
            agg::rgba8* colors = spanAllocator.allocate(count);
            generator.generate(colors, span->x, scanline.y(), count);
            target.blendSpan(*span, scanline.y(), colors, kind);
        }
    }

    void transferImage(const CanvasImage& image, const agg::rect_i& area, double x, double y,
                       CanvasTarget::Transfer transfer, unsigned alpha);
    void renderImageScanlines(const CanvasImage& image, agg::trans_affine& toImage);
    bool wantsResampling(const agg::trans_affine& toImage) const;

    double textToWorld(double length) const;
    // Not const, since measuring fetches glyphs through the cache.
    double textWidth(std::string_view text);
    agg::point_d alignmentOffset(std::string_view text);
    void drawGlyph(const Glyph& glyph, agg::point_d pen, agg::trans_affine& rotation);

    CanvasTarget target;
    CanvasRasterizer rasterizer;
    CanvasScanline scanline;
    agg::span_allocator<agg::rgba8> spanAllocator;

    double globalAlpha = 1.0;
    CanvasPaint fillPaint{{255, 255, 255, 255}};
    CanvasPaint linePaint{{0, 0, 0, 255}};
    double lineWidth = 1.0;

    agg::path_storage path;
    agg::trans_affine transform;  ///< from world units to pixels; always the identity
    // Each stage refers to the ones before it, so path and transform have to be declared above the
    // converters that read them.
    Curves curveConverter{path};
    Stroker stroker{curveConverter};
    agg::conv_transform<Curves> fillPipeline{curveConverter, transform};
    // Widening comes before the transform, so the line width is in world units.
    agg::conv_transform<Stroker> strokePipeline{stroker, transform};

    BlendMode imageBlendMode = BlendMode::Dst;
    PackedColor imageBlendColor = 0;
    ImageFilter imageFilterKind = ImageFilter::Nearest;
    ImageResampleMode imageResampleMode = ImageResampleMode::Never;
    agg::image_filter_lut imageFilterTable{agg::image_filter_bilinear()};

    double textAngle = 0.0;
    TextAlignX textAlignX = TextAlignX::Left;
    TextAlignY textAlignY = TextAlignY::Top;
    TextHinting textHinting = TextHinting::Font;
    double fontHeight = 0.0;
    FontRenderType fontRenderType = FontRenderType::Lcd;
    CanvasFontEngine fontEngine{kMaxFonts};
    // Built on fontEngine, which must therefore be declared first.
    GlyphCache fontCache{fontEngine, kMaxFonts};
};
