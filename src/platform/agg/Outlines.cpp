// The generators that walk around a polyline and hand out what math_stroke makes of each corner and end.

#include <agg_shorten_path.h>
#include <agg_vcgen_contour.h>
#include <agg_vcgen_stroke.h>

namespace agg {

namespace {

using Polyline = vcgen_stroke::vertex_storage;
using Points = vcgen_stroke::coord_storage;

constexpr unsigned kClosePolygon = unsigned{path_cmd_end_poly} | unsigned{path_flags_close};

// A move_to replaces the last vertex instead of starting a second line, so a generator holds one
// polyline at a time. An end_poly only records whether it is closed.
void collect(Polyline& polyline, unsigned& closed, double x, double y, unsigned command) {
    if (is_move_to(command))
        polyline.modify_last({x, y});
    else if (is_vertex(command))
        polyline.add({x, y});
    else if (is_end_poly(command))
        closed = get_close_flag(command);
}

// The dist of a vertex is the length of the segment to the next one, so the segment arriving at i
// is measured by prev(i).dist.
void joinForwards(math_stroke<Points>& stroker, const Polyline& line, unsigned i, Points& points) {
    stroker.calc_join(points, line.prev(i), line[i], line.next(i), line.prev(i).dist, line[i].dist);
}

// Swapping the neighbours and their two lengths makes the stroker see the line walked from its
// end, so the same join code yields the other side.
void joinBackwards(math_stroke<Points>& stroker, const Polyline& line, unsigned i, Points& points) {
    stroker.calc_join(points, line.next(i), line[i], line.prev(i), line[i].dist, line.prev(i).dist);
}

unsigned emit(const point_d& point, double* x, double* y, bool beginsPolygon) {
    *x = point.x;
    *y = point.y;
    return beginsPolygon ? path_cmd_move_to : path_cmd_line_to;
}

}  // namespace

// A stroke runs forwards along one side of the line (outline1) and back along the other (outline2). That is one
// polygon with two caps for an open line, and two polygons for a closed one.

vcgen_stroke::vcgen_stroke()
    : m_shorten(0.0), m_closed(0), m_status(initial), m_prev_status(initial), m_src_vertex(0), m_out_vertex(0) {}

void vcgen_stroke::remove_all() {
    m_src_vertices.remove_all();
    m_closed = 0;
    m_status = initial;
}

void vcgen_stroke::add_vertex(double x, double y, unsigned cmd) {
    // A new vertex voids the prepared outline; the next rewind closes and shortens the line again.
    m_status = initial;
    collect(m_src_vertices, m_closed, x, y, cmd);
}

void vcgen_stroke::rewind(unsigned) {
    // Runs once per set of vertices: a second rewind must not shorten the line again.
    if (m_status == initial) {
        m_src_vertices.close(m_closed != 0);
        shorten_path(m_src_vertices, m_shorten, m_closed);
        // Fewer than three points enclose nothing, so a closed path is then stroked as an open
        // line with caps.
        if (m_src_vertices.size() < 3)
            m_closed = 0;
    }
    m_status = m_src_vertices.size() < 2 ? stop : outline1;
    m_out_vertices.remove_all();
    m_src_vertex = 0;
    m_out_vertex = 0;
}

unsigned vcgen_stroke::vertex(double* x, double* y) {
    if (m_status == initial)
        rewind(0);

    const Polyline& line = m_src_vertices;
    bool beginsPolygon = false;
    // Each pass replaces the used-up points with those of one more corner or end, and later calls
    // hand them out one by one. Closing commands return while the buffer is still used up, so the
    // next call carries on here.
    while (m_out_vertex == m_out_vertices.size()) {
        if (m_status == stop)
            return path_cmd_stop;

        if (m_status == outline1) {
            if (m_src_vertex == line.size()) {
                m_status = outline2;
                if (m_closed)
                    return kClosePolygon | unsigned{path_flags_ccw};
                --m_src_vertex;  // the cap has dealt with both sides of the last point
                continue;
            }
            const unsigned i = m_src_vertex++;
            beginsPolygon = i == 0;
            if (!m_closed && i == 0)
                m_stroker.calc_cap(m_out_vertices, line[0], line[1], line[0].dist);
            else if (!m_closed && i + 1 == line.size())
                m_stroker.calc_cap(m_out_vertices, line[i], line[i - 1], line[i - 1].dist);
            else
                joinForwards(m_stroker, line, i, m_out_vertices);
        } else {
            // An open line of three points takes cap 0, join 1 and cap 2 on the way out. The index
            // then steps from 3 back to 2, join 1 is made from the other side, and index 1 ends
            // the polygon, as cap 0 has covered the first point.
            if (m_src_vertex == (m_closed ? 0u : 1u)) {
                m_status = stop;
                return kClosePolygon | unsigned{path_flags_cw};
            }
            // Holds only for a closed line, where the way back is a second polygon; for an open
            // one the index has already been lowered.
            beginsPolygon = m_src_vertex == line.size();
            joinBackwards(m_stroker, line, --m_src_vertex, m_out_vertices);
        }
        m_out_vertex = 0;
    }
    return emit(m_out_vertices[m_out_vertex++], x, y, beginsPolygon);
}

// A contour is one side of a stroke: the outer one, where the polygon's orientation is known.

vcgen_contour::vcgen_contour()
    : m_width(1.0), m_status(initial), m_src_vertex(0), m_out_vertex(0), m_closed(0), m_orientation(path_flags_none),
      m_auto_detect(false) {}

void vcgen_contour::remove_all() {
    m_src_vertices.remove_all();
    m_closed = 0;
    m_orientation = path_flags_none;
    m_status = initial;
}

void vcgen_contour::add_vertex(double x, double y, unsigned cmd) {
    m_status = initial;
    collect(m_src_vertices, m_closed, x, y, cmd);
    if (is_end_poly(cmd) && !is_oriented(m_orientation))
        m_orientation = get_orientation(cmd);
}

void vcgen_contour::rewind(unsigned) {
    // Closed even if the path is not, because each vertex is joined to both neighbours, and the
    // first and last ones need each other.
    m_src_vertices.close(true);
    const bool hasOutline = m_src_vertices.size() >= (m_closed ? 3u : 2u);
    if (hasOutline && m_auto_detect && !is_oriented(m_orientation))
        m_orientation = calc_polygon_area(m_src_vertices) > 0.0 ? path_flags_ccw : path_flags_cw;
    // A negative width moves the offset to the other side, so that a positive m_width grows
    // clockwise and counter-clockwise polygons alike.
    m_stroker.width(is_cw(m_orientation) ? -m_width : m_width);

    m_status = hasOutline ? outline : stop;
    m_out_vertices.remove_all();
    m_src_vertex = 0;
    m_out_vertex = 0;
}

unsigned vcgen_contour::vertex(double* x, double* y) {
    if (m_status == initial)
        rewind(0);

    bool beginsPolygon = false;
    while (m_out_vertex == m_out_vertices.size()) {
        if (m_status == stop)
            return path_cmd_stop;
        if (m_src_vertex == m_src_vertices.size()) {
            m_status = stop;
            return m_closed ? kClosePolygon | unsigned{path_flags_ccw} : unsigned{path_cmd_stop};
        }
        beginsPolygon = m_src_vertex == 0;
        joinForwards(m_stroker, m_src_vertices, m_src_vertex++, m_out_vertices);
        m_out_vertex = 0;
    }
    return emit(m_out_vertices[m_out_vertex++], x, y, beginsPolygon);
}

}  // namespace agg
