/*
 * Builds the canvas's current path from points that are first shifted by the offset and, on
 * request, snapped. The canvas itself holds the path, so only one adaptor should be building on it
 * at a time.
 */
#include "gui/CanvasPathAdaptor.h"

#include "canvas/AggCanvas.h"

namespace Moxel {

CanvasPathAdaptor::CanvasPathAdaptor(AggCanvas& canvas, const CPoint& offset) : canvas(canvas), offset(offset) {
    canvas.resetPath();
}

CanvasPathAdaptor::~CanvasPathAdaptor() {
    canvas.resetPath();
}

CPoint CanvasPathAdaptor::place(const CPoint& point) const {
    CPoint placed = point + offset;
    // Snapping comes after the offset, because a fractional offset would move a snapped point off
    // its place again.
    if (snap)
        canvas.snapToPixel(placed.x, placed.y);
    return placed;
}

void CanvasPathAdaptor::moveTo(const CPoint& point) {
    const auto [x, y] = place(point);
    canvas.moveTo(x, y);
    started = true;
}

void CanvasPathAdaptor::lineTo(const CPoint& point) {
    // Turns the first point into a start, so callers can loop over points with `lineTo` alone.
    if (!started)
        return moveTo(point);
    const auto [x, y] = place(point);
    canvas.lineTo(x, y);
}

void CanvasPathAdaptor::closePath() {
    canvas.closePath();
}

void CanvasPathAdaptor::draw(CDrawStyle style) {
    if (style == kDrawStroked)
        canvas.drawPath(DrawPathMode::Stroke);
    else
        canvas.drawPath(style == kDrawFilled ? DrawPathMode::Fill : DrawPathMode::FillAndStroke);
}

}  // namespace Moxel
