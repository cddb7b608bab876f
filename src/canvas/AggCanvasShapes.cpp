/*
 * Turns the canvas's ready-made shapes into paths and paints them. Each shape first empties the
 * one path in the canvas state, so whatever the caller had built there is lost, then adds its own
 * points or curves and hands over to drawPath. Straight-edged shapes go through setPolyline and
 * the public path calls, whereas rounded boxes and arcs copy an AGG vertex source into the path.
 * Lines and curves are only stroked; closed shapes and drawArc are filled as well.
 */
#include "canvas/AggCanvasState.h"

#include <agg_arc.h>
#include <agg_bezier_arc.h>
#include <agg_rounded_rect.h>

#include <algorithm>
#include <numbers>

namespace {

using std::numbers::pi;

/// The x and y radius of each corner, clockwise from the top left.
using CornerRadii = std::array<agg::point_d, 4>;

/// How finely corner arcs are divided: twice as finely as their size in pixels asks for.
double cornerFineness(const agg::trans_affine& transform) {
    constexpr double kRootTwo = 1.4142136;
    // With no scaling or shear the distance is that of (1, 1), 1.4142, and times kRootTwo it gives
    // 2.
    return agg::calc_distance(0.0, 0.0, transform.sx + transform.shx, transform.shy + transform.sy) * kRootTwo;
}

void setRoundedRect(agg::path_storage& path, const agg::rect_d& box, const CornerRadii& r, double fineness) {
    // Emptied before the range check, so a refused box leaves nothing for the caller's drawPath to
    // paint.
    path.remove_all();
    const auto isDrawable = [](agg::point_d radius) { return areWithin(kMaxCanvasCoordinate, radius.x, radius.y); };
    if (!areWithin(kMaxCanvasCoordinate, box.x1, box.y1, box.x2, box.y2) || !std::ranges::all_of(r, isDrawable))
        return;

    agg::rounded_rect shape;
    shape.rect(box.x1, box.y1, box.x2, box.y2);
    shape.radius(r[0].x, r[0].y, r[1].x, r[1].y, r[2].x, r[2].y, r[3].x, r[3].y);
    // Needs the box and the radii set before it: radii that do not fit are shrunk together, so two
    // corners of 10 on a side of 10 become 5 each.
    shape.normalize_radius();
    shape.approximation_scale(fineness);
    path.concat_path(shape);
}

void setArc(agg::path_storage& path, agg::bezier_arc arc) {
    path.remove_all();
    path.concat_path(arc);
}

void setPolyline(AggCanvas& canvas, const double* points, std::uint32_t n) {
    canvas.resetPath();
    for (std::size_t i = 0; i < n; ++i)
        canvas.lineTo(points[2 * i], points[2 * i + 1]);
}

}  // namespace

void AggCanvas::drawPolygon(const double* points, std::uint32_t n) {
    setPolyline(*this, points, n);
    closePath();
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawPolyline(const double* points, std::uint32_t n) {
    setPolyline(*this, points, n);
    drawPath(DrawPathMode::Stroke);
}

void AggCanvas::drawLine(double x1, double y1, double x2, double y2) {
    drawPolyline(std::array{x1, y1, x2, y2}.data(), 2);
}

void AggCanvas::drawTriangle(double x1, double y1, double x2, double y2, double x3, double y3) {
    drawPolygon(std::array{x1, y1, x2, y2, x3, y3}.data(), 3);
}

void AggCanvas::drawRectangle(double x1, double y1, double x2, double y2) {
    drawPolygon(std::array{x1, y1, x2, y1, x2, y2, x1, y2}.data(), 4);
}

void AggCanvas::drawRoundedRect(double x1, double y1, double x2, double y2, double r) {
    drawRoundedRectCorners(x1, y1, x2, y2, r, r, r, r);
}

void AggCanvas::drawRoundedRectXY(double x1, double y1, double x2, double y2, double rx, double ry) {
    const agg::point_d radius(rx, ry);
    setRoundedRect(state->path, {x1, y1, x2, y2}, {radius, radius, radius, radius}, 1.0);
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawRoundedRectCorners(double x1, double y1, double x2, double y2, double r1, double r2, double r3,
                                       double r4) {
    setRoundedRect(state->path, {x1, y1, x2, y2}, {{{r1, r1}, {r2, r2}, {r3, r3}, {r4, r4}}},
                   cornerFineness(state->transform));
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawRoundedRectCornersXY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                         double y4, double r1, double r2, double r3, double r4) {
    resetPath();
    if (!areWithin(kMaxCanvasCoordinate, x1, y1, x2, y2, r1, r2, r3, r4))
        return;

    const auto addCorner = [this](double cx, double cy, double radius, double start) {
        // For a top left corner at (0, 0) with radius 10 the centre is (10, 10), and the quarter
        // turn from pi runs from (0, 10) to (10, 0).
        agg::arc corner(cx, cy, radius, radius, start, start + pi / 2.0);
        corner.approximation_scale(cornerFineness(state->transform));
        corner.rewind(0);
        // The arc's opening move is added as a line too, which draws the straight edge from the
        // previous corner.
        for (double x, y; !agg::is_stop(corner.vertex(&x, &y));)
            lineTo(x, y);
    };
    // The upper corners sort the first two points, so these may come in either order; the lower
    // two take their points as given.
    addCorner(std::min(x1, x2) + r1, std::min(y1, y2) + r1, r1, pi);
    addCorner(std::max(x1, x2) - r2, std::max(y1, y2) + r2, r2, 1.5 * pi);
    addCorner(x3 - r3, y3 - r3, r3, 0.0);
    addCorner(x4 + r4, y4 - r4, r4, 0.5 * pi);
    state->path.close_polygon(agg::path_flags_ccw);
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawEllipse(double cx, double cy, double rx, double ry) {
    setArc(state->path, {cx, cy, rx, ry, 0.0, 2.0 * pi});
    closePath();
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawArc(double cx, double cy, double rx, double ry, double start, double sweep) {
    setArc(state->path, {cx, cy, rx, ry, start, sweep});
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawRingSector(double cx, double cy, double rx1, double ry1, double rx2, double ry2, double start,
                               double sweep) {
    setArc(state->path, {cx, cy, rx1, ry1, start, sweep});
    // The second arc runs back from the end angle, so the outline goes round the ring without
    // crossing itself. join_path links it to the first arc with a line instead of starting a new
    // figure.
    agg::bezier_arc wayBack(cx, cy, rx2, ry2, start + sweep, -sweep);
    state->path.join_path(wayBack);
    closePath();
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawStar(double cx, double cy, double r1, double r2, double start, int n) {
    resetPath();
    double angle = start;
    for (int i = 0; i < n; ++i) {
        // Each turn adds two points, r2 first: with n at 5 that is ten points, 36 degrees apart.
        // With n at 0 or below nothing is added and pi / n is not computed.
        for (const double radius : {r2, r1}) {
            lineTo(cx + std::cos(angle) * radius, cy + std::sin(angle) * radius);
            angle += pi / n;
        }
    }
    closePath();
    drawPath(DrawPathMode::FillAndStroke);
}

void AggCanvas::drawCurve3(double x1, double y1, double x2, double y2, double x3, double y3) {
    resetPath();
    moveTo(x1, y1);
    state->path.curve3(x2, y2, x3, y3);
    drawPath(DrawPathMode::Stroke);
}

void AggCanvas::drawCurve4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    resetPath();
    moveTo(x1, y1);
    state->path.curve4(x2, y2, x3, y3, x4, y4);
    drawPath(DrawPathMode::Stroke);
}
