// Bezier curves flattened by subdivision. Distance alone decides: angle tolerances and cusp limits are not supported.

#include <agg_curves.h>

#include <algorithm>
#include <array>

namespace agg {

namespace {

using Cubic = std::array<point_d, 4>;

constexpr double kFlatnessPixels = 0.25;
constexpr int kDeepestSplit = 16;

point_d between(point_d a, point_d b, double t = 0.5) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

/// Measured to the segment, not to its line, so that a curve that doubles back along its chord is not flat.
double squaredDistanceToChord(point_d p, point_d from, point_d to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double squaredLength = dx * dx + dy * dy;
    const double t = squaredLength > 0.0 ? ((p.x - from.x) * dx + (p.y - from.y) * dy) / squaredLength : 0.0;
    const point_d nearest = between(from, to, std::clamp(t, 0.0, 1.0));
    return (p.x - nearest.x) * (p.x - nearest.x) + (p.y - nearest.y) * (p.y - nearest.y);
}

/// Appends the points that follow the curve's first one. All of them lie on the curve.
void subdivide(const Cubic& c, double squaredTolerance, int splitsLeft, pod_bvector<point_d>& points) {
    const point_d first = between(c[0], c[1]);
    const point_d inner = between(c[1], c[2]);
    const point_d last = between(c[2], c[3]);
    const point_d before = between(first, inner);
    const point_d after = between(inner, last);
    const point_d middle = between(before, after);

    const auto strays = [&](point_d control) { return squaredDistanceToChord(control, c[0], c[3]) > squaredTolerance; };
    if (splitsLeft > 0 && (strays(c[1]) || strays(c[2]))) {
        subdivide({c[0], first, before, middle}, squaredTolerance, splitsLeft - 1, points);
        subdivide({middle, after, last, c[3]}, squaredTolerance, splitsLeft - 1, points);
    } else {
        points.add(middle);
        points.add(c[3]);
    }
}

void flatten(const Cubic& curve, double scale, pod_bvector<point_d>& points) {
    const double tolerance = kFlatnessPixels / scale;
    points.add(curve[0]);
    subdivide(curve, tolerance * tolerance, kDeepestSplit, points);
}

}  // namespace

void curve3_div::init(double x1, double y1, double x2, double y2, double x3, double y3) {
    const point_d from(x1, y1), control(x2, y2), to(x3, y3);
    reset();
    flatten({from, between(from, control, 2.0 / 3.0), between(to, control, 2.0 / 3.0), to}, m_approximation_scale,
            m_points);
}

void curve4_div::init(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    reset();
    flatten({{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}}, m_approximation_scale, m_points);
}

}  // namespace agg
