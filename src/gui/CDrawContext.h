#pragma once

#include "gui/CBaseObject.h"
#include "gui/CColor.h"
#include "gui/CFontDesc.h"
#include "gui/CRect.h"
#include "gui/DrawTypes.h"

#include <memory>
#include <span>
#include <string_view>

class AggCanvas;

namespace Moxel {

class CFrame;
class IOSBitmap;

/// [gui] What views draw through: a canvas, plus the origin of the container being drawn, which is added to every
/// coordinate. Colours, line width, blend mode and font are state of the canvas and stay set after each operation.
class CDrawContext : public CBaseObject {
public:
    /// Draws into the frame's bitmap; without a frame, into one of its own of 1000 by 1000 pixels.
    explicit CDrawContext(CFrame* frame = nullptr, void* systemContext = nullptr, void* window = nullptr);
    ~CDrawContext() override;

    /// Draws on this canvas, which stays the caller's, from now on. With null the context draws nothing.
    void attachCanvas(AggCanvas* newCanvas, IOSBitmap* itsBitmap = nullptr);
    /// For what the context does not offer; add `getOffset` yourself. Null only after `attachCanvas(nullptr)`.
    AggCanvas* getCanvas();
    /// Copies the whole bitmap to the device; null means the system context.
    void flushToDevice(void* deviceContext = nullptr);
    CFrame* getFrame() const { return frame; }
    void* getWindow() const { return window; }

    // State

    const CPoint& getOffset() const { return offset; }
    /// The same origin in window coordinates.
    CPoint getWindowOffset() const { return windowOrigin + offset; }
    void setOffset(const CPoint& newOffset) { offset = newOffset; }
    /// In the coordinates being drawn in, like `setClipRect`.
    CRect getClipRect() const { return clipRect.movedBy(-offset); }
    void setClipRect(const CRect& rect);
    void resetClipRect();

    void setLineWidth(double width);
    double getLineWidth() const { return lineWidth; }
    void setDrawMode(CDrawMode mode);
    CDrawMode getDrawMode() const { return drawMode; }
    /// 0..1; applies to the colours set afterwards, and to bitmaps.
    void setGlobalAlpha(float alpha);
    void setFillColor(CColor color);
    CColor getFillColor() const { return fillColor; }
    void setFrameColor(CColor color);
    CColor getFrameColor() const { return frameColor; }
    void setFontColor(CColor color) { fontColor = color; }
    CColor getFontColor() const { return fontColor; }
    /// Changes the description itself: its style and, unless `size` is 0, its size.
    void setFont(CFontDesc* newFont, double size = 0.0, int style = kRegularFace);
    CFontDesc* getFont() const { return font; }
    double getFontSize() const { return fontSize; }

    // Lines and paths, in the canvas's colours as they are. A filled shape leaves no line colour behind, and a stroked
    // one no fill colour: set it again.

    void drawLine(double x1, double y1, double x2, double y2);
    void moveTo(const CPoint& point) { pen = point + offset; }
    void lineTo(const CPoint& point);
    void drawLines(std::span<const CPoint> points);
    /// `snap` moves each point to the centre of its pixel.
    void drawPolygon(std::span<const CPoint> points, CDrawStyle style, bool close = true, bool snap = false);
    /// The points run from 0 to 1 across the rectangle.
    void drawRelativePolygon(std::span<const CPoint> points, const CRect& rect, CDrawStyle style);
    /// From left to right only, bent as by `shapedCurvePoint`.
    void drawCurve(const CPoint& a, const CPoint& b, float curvature);
    void drawPowerCurve(const CPoint& a, const CPoint& b, float curvature);

    // Shapes, in the fill and frame colours

    void drawRect(const CRect& rect, CDrawStyle style);
    void drawRoundRect(const CRect& rect, float radius, CDrawStyle style);
    void drawRoundRectCorners(const CRect& rect, float topLeft, float topRight, float bottomRight, float bottomLeft,
                              CDrawStyle style);
    void drawArc(const CRect& rect, float startDegrees, float sweepDegrees, CDrawStyle style);
    void drawEllipse(const CRect& rect, CDrawStyle style);

    // Text, in the font colour or else in the canvas's fill colour

    double getStringWidth(std::string_view text);
    /// One line, centred vertically and clipped to the rectangle.
    void drawString(std::string_view text, const CRect& rect, bool useFontColor, TextAlign align);
    /// Split at line feeds and centred vertically; lines that do not fit are left out.
    void drawMultiLineString(std::string_view text, const CRect& rect, bool useFontColor, TextAlign align);

    // Pixels

    /// Without the offset; all zero outside the bitmap.
    CColor getPixelColor(double x, double y);
    /// Blends the pixel *above* the point.
    void blendPixel(double x, double y, CColor color);
    /// Makes every pixel transparent, whatever the clip.
    void clearAll() { fillAll({0, 0, 0, 0}); }
    void fillAll(CColor color);

private:
    void resetCanvasState();
    void createOwnCanvas();
    CRect getBounds() const;
    /// Gives the canvas the colours of the style; false without a canvas.
    bool selectStyle(CDrawStyle style);
    void drawAlignedText(std::string_view text, const CRect& rect, TextAlign align);
    void strokeCurve(const CPoint& a, const CPoint& b, float curvature, float (*shape)(float, float));

    CFrame* frame;
    void* systemContext;
    void* window;
    CPoint windowOrigin;
    CPoint offset;
    CRect clipRect;  ///< with the offset applied
    CPoint pen;
    CFontDesc* font = nullptr;
    double fontSize = 0.0;
    double lineWidth = 1.0;
    CColor fontColor = kWhiteColor;
    CColor frameColor = kWhiteColor;
    CColor fillColor = kBlackColor;
    CDrawMode drawMode = kNormalMode;
    AggCanvas* canvas = nullptr;
    IOSBitmap* offscreen = nullptr;
    bool needsOwnCanvas = false;  ///< its four megabytes wait for the first use
    std::unique_ptr<IOSBitmap> ownBitmap;
    std::unique_ptr<AggCanvas> ownCanvas;
};

/// Narrows a context's clip to a rectangle for as long as it lives.
class ScopedClip {
public:
    ScopedClip(CDrawContext& context, const CRect& rect) : context(context), outer(context.getClipRect()) {
        context.setClipRect(rect.intersection(outer));
    }
    ~ScopedClip() { context.setClipRect(outer); }
    ScopedClip(const ScopedClip&) = delete;
    ScopedClip& operator=(const ScopedClip&) = delete;

private:
    CDrawContext& context;
    CRect outer;
};

}  // namespace Moxel
