#pragma once

#include "canvas/CanvasImage.h"
#include "canvas/CanvasTypes.h"

#include <cstdint>
#include <memory>
#include <string_view>

/// Draws anti-aliased paths, shapes, gradients, images and UTF-8 text into a block of pixels that it does not own.
///
/// Coordinates are pixels with y downwards; angles are radians and turn clockwise from +x. No operation reports an
/// error: degenerate input draws nothing. A canvas belongs to one thread.
class AggCanvas {
public:
    AggCanvas();
    ~AggCanvas();
    AggCanvas(const AggCanvas&) = delete;
    AggCanvas& operator=(const AggCanvas&) = delete;

    // The pixel block

    /// Draws into this block from now on; `stride` is negative for a bottom-up block. Resets the clip box, the colours
    /// (white fill, black line), line width, text alignment, image filter, global alpha, gamma and blend mode.
    void attach(std::uint8_t* pixels, std::uint32_t width, std::uint32_t height, std::int32_t stride);
    void attachImage(const CanvasImage& image);

    /// The attached block, for direct access to its pixels.
    CanvasImage getImage() const;

    /// Vectors are cut at exactly these coordinates. Clears, unscaled images and text also reach column x2 and row y2,
    /// except that LCD text stops before column x2.
    void setClipBox(double x1, double y1, double x2, double y2);

    /// Overwrites every pixel, whatever the clip box.
    void clearAll(unsigned r, unsigned g, unsigned b, unsigned a = 255);
    void clearAllPacked(PackedColor color);
    void clearClipBox(unsigned r, unsigned g, unsigned b, unsigned a = 255);
    void clearClipBoxPacked(PackedColor color);

    /// The colour's alpha acts twice: as itself and, times the global alpha, as the pixel's coverage.
    void blendPixel(double x, double y, PackedColor color);

    /// Moves a point to the centre of the pixel that holds it.
    void snapToPixel(double& x, double& y) const;

    // Paint

    void setBlendMode(BlendMode mode);

    /// A factor in 0..1 on the alpha of the colours, gradients and clears that are set *afterwards*, and on unscaled
    /// images. It is not read when a path is drawn.
    void setGlobalAlpha(double factor);
    double getGlobalAlpha() const;

    /// The exponent applied to the coverage of anti-aliased edges.
    void setCoverageGamma(double exponent);

    /// Setting or clearing a colour ends the gradient of that paint.
    void setFillColor(unsigned r, unsigned g, unsigned b, unsigned a = 255);
    void setFillColorPacked(PackedColor color);
    void clearFillColor();
    void setLineColor(unsigned r, unsigned g, unsigned b, unsigned a = 255);
    void setLineColorPacked(PackedColor color);
    void clearLineColor();

    /// The colour as stored, with the global alpha applied; opaque black during a gradient.
    PackedColor getFillColor() const;
    PackedColor getLineColor() const;

    /// Strokes have round caps and joins. A width of 0 or less draws nothing.
    void setLineWidth(double width);

    /// `profile` in 0..1 is the share of the distance, around its middle, over which the two colours blend.
    void setFillLinearGradient(double x1, double y1, double x2, double y2, PackedColor c1, PackedColor c2,
                               double profile = 1.0);
    void setLineLinearGradient(double x1, double y1, double x2, double y2, PackedColor c1, PackedColor c2,
                               double profile = 1.0);
    void setFillRadialGradient(double cx, double cy, double r, PackedColor c1, PackedColor c2, double profile = 1.0);
    void setLineRadialGradient(double cx, double cy, double r, PackedColor c1, PackedColor c2, double profile = 1.0);

    /// Three colours, the second of them halfway.
    void setFillLinearGradient3(double x1, double y1, double x2, double y2, PackedColor c1, PackedColor c2,
                                PackedColor c3);
    void setFillRadialGradient3(double cx, double cy, double r, PackedColor c1, PackedColor c2, PackedColor c3);
    void setLineRadialGradient3(double cx, double cy, double r, PackedColor c1, PackedColor c2, PackedColor c3);

    // The current path. Drawing does not empty it; fills use the non-zero winding rule and close open sub-paths.

    void resetPath();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void closePath();
    void drawPath(DrawPathMode mode);

    // Shapes. Each replaces the current path. Lines, curves and polylines are stroked; the others are filled and then
    // stroked, so clear the colour that is not wanted.

    void drawLine(double x1, double y1, double x2, double y2);
    void drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3);
    void drawRectangle(double x1, double y1, double x2, double y2);
    void drawRoundedRect(double x1, double y1, double x2, double y2, double r);
    void drawRoundedRectXY(double x1, double y1, double x2, double y2, double rx, double ry);

    /// Corners are counted clockwise from the top left.
    void drawRoundedRectCorners(double x1, double y1, double x2, double y2, double r1, double r2, double r3, double r4);

    /// Each corner is placed from a point of its own, and radii that are too large stay so.
    void drawRoundedRectCornersXY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double r1, double r2, double r3, double r4);

    void drawEllipse(double cx, double cy, double rx, double ry);

    /// The fill reaches to the chord; the stroke follows the arc alone.
    void drawArc(double cx, double cy, double rx, double ry, double start, double sweep);
    void drawRingSector(double cx, double cy, double rx1, double ry1, double rx2, double ry2, double start,
                        double sweep);

    /// `n` points at radius r2, the first at the angle `start`, with points at radius r1 between them.
    void drawStar(double cx, double cy, double r1, double r2, double start, int n);
    void drawCurve3(double x1, double y1, double x2, double y2, double x3, double y3);
    void drawCurve4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

    /// `points` holds `n` pairs of x and y.
    void drawPolygon(const double* points, std::uint32_t n);
    void drawPolyline(const double* points, std::uint32_t n);

    // Text

    /// A face is known by its name alone, and its data must outlive the canvas. Without data the name is a file's
    /// path. The height is truncated to whole pixels; only outline text is turned by the angle.
    void setFont(const char* faceName, const void* fontData, int byteSize, double height, FontRenderType renderType,
                 double angle = 0.0);
    double getFontHeight() const;
    void setTextAlignment(TextAlignX alignX, TextAlignY alignY);

    /// Takes effect at the next setFont.
    void setTextHinting(TextHinting mode);

    /// Widens the stems of gray and LCD text by so many pixels, until it is set back to 0.
    void setFontWeight(double weight);

    /// Narrows the glyphs of gray and LCD text by this factor, but not their advances, until it is set back to 1.
    void setFontWidthScale(double scale);

    double getTextWidth(std::string_view text);

    /// With `truncate` the aligned start point is cut to whole pixels before (dx, dy) is added.
    void drawText(double x, double y, std::string_view text, bool truncate = false, double dx = 0.0, double dy = 0.0);

    // Unscaled images. The image bounds are inclusive, and pixel (imgX1, imgY1) lands on (dstX, dstY).

    void blendImageRect(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX, double dstY,
                        unsigned alpha = 255);
    void blendImage(const CanvasImage& image, double dstX, double dstY, unsigned alpha = 255);

    /// Copies without blending. The image may be the attached block itself.
    void copyImage(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX, double dstY);

    // Transformed images. The image bounds are pixel edges, and all around the image lies opaque black. A
    // parallelogram is three of its corners as six numbers: where the top left, top right and bottom right go.

    /// How the image blend colour recolours a transformed image; BlendMode::Dst, the default, leaves it as it is.
    void setImageBlendMode(BlendMode mode);

    /// Its alpha is the opacity of a transformed image. That starts at 0: nothing shows until a colour is set.
    void setImageBlendColor(PackedColor color);
    void setImageFilter(ImageFilter kind);
    void setImageResampleMode(ImageResampleMode mode);
    ImageResampleMode getImageResampleMode() const;

    /// These four paint the destination, which becomes the current path.
    void transformImage(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX1,
                        double dstY1, double dstX2, double dstY2);
    void transformWholeImage(const CanvasImage& image, double dstX1, double dstY1, double dstX2, double dstY2);
    void transformImageToParallelogram(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2,
                                       const double* parallelogram);
    void transformWholeImageToParallelogram(const CanvasImage& image, const double* parallelogram);

    /// These four place the image in the same way, but paint the current path.
    void fillPathWithImage(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2, double dstX1,
                           double dstY1, double dstX2, double dstY2);
    void fillPathWithWholeImage(const CanvasImage& image, double dstX1, double dstY1, double dstX2, double dstY2);
    void fillPathWithImageParallelogram(const CanvasImage& image, int imgX1, int imgY1, int imgX2, int imgY2,
                                        const double* parallelogram);
    void fillPathWithWholeImageParallelogram(const CanvasImage& image, const double* parallelogram);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Releases the block, from malloc, whose address is stored at `location`. The location keeps its value.
void freeStoredPointer(void* const* location);
