/*
 * Turns elliptic arcs and rounded rectangles into path vertices. `arc` yields chords and
 * `bezier_arc` cubic curves, while `rounded_rect` runs one `arc` for each corner in turn. For
 * `arc` and `rounded_rect`, call `rewind` first and then `vertex` until it answers stop. Angles
 * are in radians; `arc` takes two angles and a direction, `bezier_arc` a start and a signed sweep.
 */
#include <agg_arc.h>
#include <agg_bezier_arc.h>
#include <agg_rounded_rect.h>

#include <algorithm>
#include <cmath>

namespace agg {

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kFullTurn = 4.0 * kQuarterTurn;

}  // namespace

// An elliptic arc as a chain of chords

arc::arc(double x, double y, double rx, double ry, double a1, double a2, bool ccw) : m_scale(1.0) {
    // `m_scale` must be set by now, since `normalize` divides by it.
    init(x, y, rx, ry, a1, a2, ccw);
}

void arc::init(double x, double y, double rx, double ry, double a1, double a2, bool ccw) {
    m_x = x;
    m_y = y;
    m_rx = rx;
    m_ry = ry;
    normalize(a1, a2, ccw);
}

void arc::approximation_scale(double s) {
    m_scale = s;
    // Before `init` there are no angles to work on. Angles already in order pass through
    // `normalize` unchanged, so only the step is new.
    if (m_initialized)
        normalize(m_start, m_end, m_ccw);
}

void arc::normalize(double a1, double a2, bool ccw) {
    constexpr double kChordErrorPixels = 0.125;
    constexpr double kFinestStep = 1e-4;  // bounds the work for absurd radii

    // Whichever angle is on the wrong side of the other gains whole turns.
    double& upper = ccw ? a2 : a1;
    const double lower = ccw ? a1 : a2;
    // Counterclockwise from 4.71 to 0, the gap is 0.75 of a turn, rounded up to one, so the end
    // becomes 6.28 and the arc a quarter turn. Equal angles stay equal and give a single point.
    if (upper < lower)
        upper += kFullTurn * std::ceil((lower - upper) / kFullTurn);

    const double radius = (std::fabs(m_rx) + std::fabs(m_ry)) / 2.0;
    // A larger scale gives finer steps. Radius 10 at scale 1 gives 2 * acos(10 / 10.125), about
    // 0.315, or 20 chords for a full turn.
    const double step = std::max(kFinestStep, 2.0 * std::acos(radius / (radius + kChordErrorPixels / m_scale)));
    m_da = ccw ? step : -step;
    m_start = a1;
    m_end = a2;
    m_ccw = ccw;
    m_initialized = true;
}

void arc::rewind(unsigned) {
    m_angle = m_start;
    m_path_cmd = path_cmd_move_to;
}

unsigned arc::vertex(double* x, double* y) {
    const unsigned command = m_path_cmd;
    if (is_stop(command))
        return command;

    // A last chord shorter than a quarter of a step is merged into the one before it.
    const bool isLast = !((m_end - m_angle) / m_da > 0.25);
    // `m_da` carries the direction's sign, so the quotient above counts the steps left either way,
    // and its negated test also ends the arc on a NaN. The last vertex uses `m_end` itself, which
    // drops the rounding error of the repeated additions.
    const double angle = isLast ? m_end : m_angle;
    *x = m_x + std::cos(angle) * m_rx;
    *y = m_y + std::sin(angle) * m_ry;
    m_angle += m_da;
    m_path_cmd = isLast ? path_cmd_stop : path_cmd_line_to;
    return command;
}

// An elliptic arc as cubic curves of a quarter turn each

void arc_to_bezier(double cx, double cy, double rx, double ry, double start_angle, double sweep_angle, double* curve) {
    // Control points lie on the tangents, at the distance that puts the curve's middle on the arc.
    const double reach = 4.0 / 3.0 * std::tan(sweep_angle / 4.0);
    // Writes one point and moves `curve` on by two values. For a quarter turn `reach` is about
    // 0.552.
    const auto put = [&](double angle, double alongTangent) {
        *curve++ = cx + rx * (std::cos(angle) - alongTangent * std::sin(angle));
        *curve++ = cy + ry * (std::sin(angle) + alongTangent * std::cos(angle));
    };
    put(start_angle, 0.0);
    put(start_angle, reach);
    // Negative, because this control point lies behind the end point.
    put(start_angle + sweep_angle, -reach);
    put(start_angle + sweep_angle, 0.0);
}

void bezier_arc::init(double x, double y, double rx, double ry, double start_angle, double sweep_angle) {
    constexpr double kNoSweep = 1e-10;
    constexpr double kSliver = 0.01;  // a remainder this small joins the piece before it
    constexpr unsigned kValuesPerPiece = 6;

    const double sweep = std::clamp(sweep_angle, -kFullTurn, kFullTurn);
    m_vertex = 0;
    // A NaN sweep comes here too. `m_num_vertices` counts coordinates, so 4 means two points,
    // joined by a line.
    if (!(std::fabs(sweep) >= kNoSweep)) {
        arc_to_bezier(x, y, rx, ry, start_angle, sweep, m_vertices);
        m_num_vertices = 4;
        m_cmd = path_cmd_line_to;
        return;
    }

    // A sweep of 3.5 gives ceil(3.49 / 1.571) = 3 pieces, and 1.575 stays a single one. The lower
    // bound of 1 serves sweeps under the sliver, and the clamp above keeps the count to 4.
    const auto pieces = static_cast<unsigned>(std::max(1.0, std::ceil((std::fabs(sweep) - kSliver) / kQuarterTurn)));
    const double step = std::copysign(kQuarterTurn, sweep);
    for (unsigned i = 0; i < pieces; ++i) {
        const double done = i * step;
        // Each piece writes eight values but advances by six, so its first point falls on the end
        // of the piece before. The last piece takes whatever sweep remains.
        arc_to_bezier(x, y, rx, ry, start_angle + done, i + 1 < pieces ? step : sweep - done,
                      m_vertices + i * kValuesPerPiece);
    }
    m_num_vertices = 2 + pieces * kValuesPerPiece;
    m_cmd = path_cmd_curve4;
}

// A rounded rectangle. Its corners are numbered from the smallest x and y towards growing angles.

void rounded_rect::rect(double x1, double y1, double x2, double y2) {
    // Ordered here, so that the sides measured later are not negative.
    m_x1 = std::min(x1, x2);
    m_y1 = std::min(y1, y2);
    m_x2 = std::max(x1, x2);
    m_y2 = std::max(y1, y2);
}

void rounded_rect::radius(double rx1, double ry1, double rx2, double ry2, double rx3, double ry3, double rx4,
                          double ry4) {
    m_rx1 = rx1;
    m_ry1 = ry1;
    m_rx2 = rx2;
    m_ry2 = ry2;
    m_rx3 = rx3;
    m_ry3 = ry3;
    m_rx4 = rx4;
    m_ry4 = ry4;
}

// Shrinks all radii by one common factor, which keeps the corners' proportions. Radii of 80 and
// 120 on a side of 100 give 0.5, hence 40 and 60. It overwrites the stored radii, so a larger
// rectangle set afterwards does not bring them back.
void rounded_rect::normalize_radius() {
    double factor = 1.0;
    const auto fitInto = [&factor](double side, double radii) {
        if (radii > side)
            factor = std::min(factor, side / radii);
    };
    fitInto(m_x2 - m_x1, m_rx1 + m_rx2);
    fitInto(m_x2 - m_x1, m_rx3 + m_rx4);
    fitInto(m_y2 - m_y1, m_ry2 + m_ry3);
    fitInto(m_y2 - m_y1, m_ry4 + m_ry1);
    for (double* r : {&m_rx1, &m_ry1, &m_rx2, &m_ry2, &m_rx3, &m_ry3, &m_rx4, &m_ry4})
        *r *= factor;
}

void rounded_rect::rewind(unsigned) {
    m_status = 0;  // how many corners have been begun
}

unsigned rounded_rect::vertex(double* x, double* y) {
    constexpr unsigned kCorners = 4;
    if (m_status > kCorners)
        return path_cmd_stop;
    // The current corner's arc goes on until it stops; that same call then begins the next corner
    // or closes the polygon.
    if (m_status > 0 && !is_stop(m_arc.vertex(x, y)))
        return path_cmd_line_to;

    const unsigned corner = m_status++;
    if (corner == kCorners)
        return unsigned{path_cmd_end_poly} | unsigned{path_flags_close} | unsigned{path_flags_ccw};

    const struct {
        double cx, cy, rx, ry;
    } corners[kCorners] = {{m_x1 + m_rx1, m_y1 + m_ry1, m_rx1, m_ry1},
                           {m_x2 - m_rx2, m_y1 + m_ry2, m_rx2, m_ry2},
                           {m_x2 - m_rx3, m_y2 - m_ry3, m_rx3, m_ry3},
                           {m_x1 + m_rx4, m_y2 - m_ry4, m_rx4, m_ry4}};
    const auto& [cx, cy, rx, ry] = corners[corner];
    // Corner 0 starts at half a turn, (0 + 2) % 4 = 2 quarters, and corner 2 at angle 0.
    const double start = (corner + 2) % kCorners * kQuarterTurn;
    m_arc.init(cx, cy, rx, ry, start, start + kQuarterTurn);
    m_arc.rewind(0);
    // Takes the arc's first vertex here, so that its move can become the line that joins this
    // corner to the previous one.
    m_arc.vertex(x, y);
    return corner == 0 ? path_cmd_move_to : path_cmd_line_to;
}

}  // namespace agg
