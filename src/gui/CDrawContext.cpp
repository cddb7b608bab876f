/*
 * Draws on an AggCanvas for views, adding the current offset to the coordinates of lines, shapes
 * and text. Drawing goes through getCanvas, which without a frame creates a bitmap and canvas at
 * first use, and is skipped when that returns null. Colours live both in the canvas and in the
 * members: shapes set the canvas from the members through selectStyle, whereas lines and paths use
 * what the canvas holds.
 */
#include "gui/CDrawContext.h"

#include "canvas/AggCanvas.h"
#include "gui/CFrame.h"
#include "gui/CanvasPathAdaptor.h"
#include "gui/Curves.h"
#include "gui/IOSBitmap.h"

#include <cmath>
#include <numbers>

namespace Moxel {
namespace {

constexpr CRect kFramelessBounds{0.0, 0.0, 1000.0, 1000.0};
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Bends t by a power: curvature 1 takes t = 0.5 to 0.25, curvature -1 mirrors that and gives 0.75,
// and 0 leaves t as it is.
float shapePowerCurve(float curvature, float t) {
    const float shaped = curvature < 0.0f ? 1.0f - std::pow(1.0f - t, 1.0f - curvature) : std::pow(t, curvature + 1.0f);
    // NaN, infinity and denormals are not normal, so they come out as 0 and never reach the path.
    return std::isnormal(shaped) ? shaped : 0.0f;
}

}  // namespace

CDrawContext::CDrawContext(CFrame* frame, void* systemContext, void* window)
    : frame(frame), systemContext(systemContext), window(window), clipRect(getBounds()), needsOwnCanvas(!frame) {
    if (!frame)
        return;
    if (CRect windowArea; frame->getWindowSize(windowArea))
        windowOrigin = windowArea.getTopLeft();
    attachCanvas(frame->getCanvas(), frame->getOffscreen());
    resetCanvasState();
}

CDrawContext::~CDrawContext() = default;

CRect CDrawContext::getBounds() const {
    return frame ? frame->getViewSize() : kFramelessBounds;
}

void CDrawContext::resetCanvasState() {
    setFrameColor(kWhiteColor);
    setFillColor(kBlackColor);
    setLineWidth(1.0);
    setFont(defaultFont());
    setDrawMode(kNormalMode);
}

AggCanvas* CDrawContext::getCanvas() {
    // The flag is cleared before the canvas is created, because resetCanvasState runs setters that
    // call getCanvas again and would otherwise recurse without end.
    if (std::exchange(needsOwnCanvas, false))
        createOwnCanvas();
    return canvas;
}

void CDrawContext::createOwnCanvas() {
    ownBitmap = createPlatformBitmap();
    ownBitmap->create(static_cast<int>(kFramelessBounds.getWidth()), static_cast<int>(kFramelessBounds.getHeight()));
    ownCanvas = std::make_unique<AggCanvas>();
    ownCanvas->attachImage(ownBitmap->bottomUpImage());
    offscreen = ownBitmap.get();
    canvas = ownCanvas.get();
    // Needs the canvas pointer assigned above. It overwrites the state members, so a setter that
    // triggers the creation must store its own value only after getCanvas has returned.
    resetCanvasState();
}

void CDrawContext::attachCanvas(AggCanvas* newCanvas, IOSBitmap* itsBitmap) {
    // The context's own bitmap is destroyed below, so offscreen must let go of it even when no
    // bitmap is given. Without an own bitmap, passing none keeps the earlier one for
    // flushToDevice.
    if (itsBitmap || ownBitmap)
        offscreen = itsBitmap;
    canvas = newCanvas;
    needsOwnCanvas = false;
    ownCanvas.reset();
    ownBitmap.reset();
}

void CDrawContext::flushToDevice(void* deviceContext) {
    void* device = deviceContext ? deviceContext : systemContext;
    // getCanvas comes before the offscreen test because it may be what creates the bitmap. Testing
    // the device first avoids that allocation when there is nowhere to copy to.
    if (device && getCanvas() && offscreen)
        offscreen->blit(device, nullptr, nullptr);
}

// State

void CDrawContext::setClipRect(const CRect& rect) {
    clipRect = rect.movedBy(offset);
    if (getCanvas())
        canvas->setClipBox(clipRect.left, clipRect.top, clipRect.right, clipRect.bottom);
}

void CDrawContext::resetClipRect() {
    setClipRect(getBounds());
    clipRect = getBounds();
}

void CDrawContext::setLineWidth(double width) {
    if (getCanvas())
        canvas->setLineWidth(width);
    lineWidth = width;
}

void CDrawContext::setDrawMode(CDrawMode mode) {
    if (getCanvas())
        canvas->setBlendMode(mode == kAdditiveMode ? BlendMode::Plus : BlendMode::Alpha);
    drawMode = mode;
}

void CDrawContext::setGlobalAlpha(float alpha) {
    if (getCanvas())
        canvas->setGlobalAlpha(alpha);
}

void CDrawContext::setFillColor(CColor color) {
    if (!getCanvas())
        return;
    fillColor = color;
    canvas->setFillColorPacked(color.packed());
}

void CDrawContext::setFrameColor(CColor color) {
    if (!getCanvas())
        return;
    frameColor = color;
    canvas->setLineColorPacked(color.packed());
}

void CDrawContext::setFont(CFontDesc* newFont, double size, int style) {
    if (!newFont || !getCanvas())
        return;
    // Creating the canvas selects the shared default font in its regular style, so the description
    // may only be changed after getCanvas has run.
    font = newFont;
    font->setStyle(style);
    if (size != 0.0)
        font->setSize(size);
    fontSize = font->getSize();
    // A face without data leaves the canvas on the font it had, although getFont and getFontSize
    // already report the new one.
    if (const auto data = font->getFontData(); !data.empty())
        canvas->setFont(font->getFaceName(), data.data(), static_cast<int>(data.size()), fontSize,
                        font->getRenderType());
}

// Lines and paths

void CDrawContext::drawLine(double x1, double y1, double x2, double y2) {
    if (getCanvas())
        canvas->drawLine(x1 + offset.x, y1 + offset.y, x2 + offset.x, y2 + offset.y);
}

void CDrawContext::lineTo(const CPoint& point) {
    // The pen already includes the offset it was set with, so only the new point is moved. It
    // advances even without a canvas.
    const CPoint from = std::exchange(pen, point + offset);
    if (getCanvas())
        canvas->drawLine(from.x, from.y, pen.x, pen.y);
}

void CDrawContext::drawLines(std::span<const CPoint> points) {
    drawPolygon(points, kDrawStroked, false);
}

void CDrawContext::drawPolygon(std::span<const CPoint> points, CDrawStyle style, bool close, bool snap) {
    if (points.empty() || style < kDrawStroked || style > kDrawFilledAndStroked || !getCanvas())
        return;
    CanvasPathAdaptor path(*canvas, offset);
    path.snap = snap;
    for (const CPoint& point : points)
        path.lineTo(point);
    if (close)
        path.closePath();
    path.draw(style);
}

void CDrawContext::drawRelativePolygon(std::span<const CPoint> points, const CRect& rect, CDrawStyle style) {
    if (points.empty() || !getCanvas())
        return;
    // The rectangle's corner is part of the path's origin, so points are only scaled: (0.5, 1) in
    // a 200 by 50 rectangle at (10, 20) becomes (100, 50) and lands on (110, 70) before the
    // context's offset.
    CanvasPathAdaptor path(*canvas, offset + rect.getTopLeft());
    for (const CPoint& point : points)
        path.lineTo({point.x * rect.getWidth(), point.y * rect.getHeight()});
    path.closePath();
    path.draw(style);
}

void CDrawContext::drawCurve(const CPoint& a, const CPoint& b, float curvature) {
    strokeCurve(a, b, curvature, shapeCurve);
}

void CDrawContext::drawPowerCurve(const CPoint& a, const CPoint& b, float curvature) {
    strokeCurve(a, b, curvature, shapePowerCurve);
}

void CDrawContext::strokeCurve(const CPoint& a, const CPoint& b, float curvature, float (*shape)(float, float)) {
    // One step for each whole pixel of width: from x = 10 to 14.5 there are 4 steps and t runs 0,
    // 0.25, 0.5, 0.75, 1. A curve narrower than a pixel, or running leftwards, draws nothing.
    const int steps = static_cast<int>(b.x - a.x);
    if (steps <= 0 || !getCanvas())
        return;
    CanvasPathAdaptor path(*canvas, offset);
    path.moveTo(a);
    for (int i = 0; i <= steps; ++i) {
        const double t = i * (1.0 / steps);
        path.lineTo(pointOnSegment(a, b, t, shape(curvature, static_cast<float>(t))));
    }
    path.draw(kDrawStroked);
}

// Shapes

bool CDrawContext::selectStyle(CDrawStyle style) {
    if (!getCanvas())
        return false;
    // A style that leaves out the fill or the line has to clear that colour on the canvas, or the
    // last one set would still be painted. The members keep both colours, and the next shape gets
    // them back from there.
    if (style == kDrawFilled || style == kDrawFilledAndStroked)
        canvas->setFillColorPacked(fillColor.packed());
    else if (style == kDrawStroked)
        canvas->clearFillColor();
    if (style == kDrawStroked || style == kDrawFilledAndStroked)
        canvas->setLineColorPacked(frameColor.packed());
    else if (style == kDrawFilled)
        canvas->clearLineColor();
    return true;
}

void CDrawContext::drawRect(const CRect& rect, CDrawStyle style) {
    const CRect placed = rect.movedBy(offset);
    if (selectStyle(style))
        canvas->drawRectangle(placed.left, placed.top, placed.right, placed.bottom);
}

void CDrawContext::drawRoundRect(const CRect& rect, float radius, CDrawStyle style) {
    const CRect placed = rect.movedBy(offset);
    if (selectStyle(style))
        canvas->drawRoundedRect(placed.left, placed.top, placed.right, placed.bottom, radius);
}

void CDrawContext::drawRoundRectCorners(const CRect& rect, float topLeft, float topRight, float bottomRight,
                                        float bottomLeft, CDrawStyle style) {
    if (!selectStyle(style))
        return;
    CRect placed = rect.movedBy(offset);
    canvas->snapToPixel(placed.left, placed.top);
    canvas->snapToPixel(placed.right, placed.bottom);
    canvas->drawRoundedRectCorners(placed.left, placed.top, placed.right, placed.bottom, topLeft, topRight, bottomRight,
                                   bottomLeft);
}

void CDrawContext::drawArc(const CRect& rect, float startDegrees, float sweepDegrees, CDrawStyle style) {
    const CPoint center = rect.getCenter() + offset;
    if (selectStyle(style))
        canvas->drawArc(center.x, center.y, rect.getWidth() * 0.5, rect.getHeight() * 0.5,
                        startDegrees * kRadiansPerDegree, sweepDegrees * kRadiansPerDegree);
}

void CDrawContext::drawEllipse(const CRect& rect, CDrawStyle style) {
    const CPoint center = rect.getCenter() + offset;
    if (selectStyle(style))
        canvas->drawEllipse(center.x, center.y, rect.getWidth() * 0.5, rect.getHeight() * 0.5);
}

// Text

double CDrawContext::getStringWidth(std::string_view text) {
    return getCanvas() ? canvas->getTextWidth(text) : 0.0;
}

void CDrawContext::drawString(std::string_view text, const CRect& rect, bool useFontColor, TextAlign align) {
    CRect area = rect.intersection(getClipRect());
    area.bottom -= 1.0;  // the canvas lets text into the row at the clip's bottom edge
    // A height of 0 is let through because the row was already taken off: an area one pixel high
    // still gets its text.
    if (area.getWidth() <= 0.0 || area.getHeight() < 0.0 || !getCanvas())
        return;
    const ScopedClip clip(*this, area);
    if (!useFontColor)
        return drawAlignedText(text, rect, align);

    // Saved from the canvas and not from fillColor and frameColor, which can differ: after a
    // stroked shape the canvas has no fill colour while fillColor is still set.
    const PackedColor fill = canvas->getFillColor();
    const PackedColor line = canvas->getLineColor();
    canvas->setFillColorPacked(fontColor.packed());
    canvas->setLineColorPacked(fontColor.packed());
    drawAlignedText(text, rect, align);
    canvas->setFillColorPacked(fill);
    canvas->setLineColorPacked(line);
}

// Needs a canvas, which drawString has checked. It is given the full rectangle, not the clipped
// area, so that partly hidden text keeps its place.
void CDrawContext::drawAlignedText(std::string_view text, const CRect& rect, TextAlign align) {
    CPoint anchor = rect.getCenter();
    TextAlignX alignX = TextAlignX::Center;
    if (align == TextAlign::Left) {
        anchor.x = rect.left;
        alignX = TextAlignX::Left;
    } else if (align == TextAlign::Right) {
        anchor.x = rect.right;
        alignX = TextAlignX::Right;
    }
    canvas->setTextAlignment(alignX, TextAlignY::Center);
    canvas->drawText(anchor.x + offset.x, anchor.y + offset.y, text);
}

void CDrawContext::drawMultiLineString(std::string_view text, const CRect& rect, bool useFontColor, TextAlign align) {
    constexpr double kLineOverlap = 2.0;
    const double lineHeight = getCanvas() ? std::trunc(canvas->getFontHeight()) : 0.0;
    if (lineHeight < 1.0)
        return;
    const int lines = 1 + static_cast<int>(std::ranges::count(text, '\n'));
    const int fitting = static_cast<int>(rect.getHeight() / lineHeight);
    // With a height of 50 and lines of 14, 3 lines fit. Two lines get a margin of (50 - 28) / 2 =
    // 11; five start at the top and the last two are dropped.
    const double margin = lines <= fitting ? (rect.getHeight() - lines * lineHeight) * 0.5 : 0.0;

    // Each box reaches 2 into the next line, since the line height was cut to a whole number and
    // drawString takes a row off the bottom. The intersection below keeps the last box inside the
    // rectangle.
    CRect box = CRect::fromSize(rect.left, rect.top + margin, rect.getWidth(), lineHeight + kLineOverlap);
    for (int i = 0; i < std::min(lines, fitting); ++i) {
        const std::string_view line = text.substr(0, text.find('\n'));
        drawString(line, box.intersection(rect), useFontColor, align);
        // The last line has no line feed after it, so removing its size plus one would run past
        // the end of the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        box.offset({0.0, lineHeight});
    }
}

// Pixels

CColor CDrawContext::getPixelColor(double x, double y) {
    const CanvasImage image = getCanvas() ? canvas->getImage() : CanvasImage();
    // Tested before the cast, which would turn an x of -0.5 into column 0.
    if (image.isEmpty() || !CRect(0.0, 0.0, image.width, image.height).pointInside({x, y}))
        return {0, 0, 0, 0};
    const std::uint8_t* pixel = image.pixelAt(static_cast<int>(x), static_cast<int>(y));
    return {pixel[CanvasImage::kRed], pixel[CanvasImage::kGreen], pixel[CanvasImage::kBlue],
            pixel[CanvasImage::kAlpha]};
}

void CDrawContext::blendPixel(double x, double y, CColor color) {
    if (getCanvas())
        canvas->blendPixel(x + offset.x, y - 1.0 + offset.y, color.packed());
}

void CDrawContext::fillAll(CColor color) {
    if (getCanvas())
        canvas->clearAllPacked(color.packed());
}

}  // namespace Moxel
