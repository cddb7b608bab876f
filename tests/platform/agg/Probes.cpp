/*
 * Runs a fixed set of shapes, curves and filters through AGG and collects the results by name.
 * Vertex sources go through trace(), filters through weightsOf(), and runProbes() gathers both
 * into one Probes. The names are map keys that pair up the results of two implementations, so each
 * must be unique and must not depend on the implementation.
 */
#include "Probes.h"

#include <agg_arc.h>
#include <agg_bezier_arc.h>
#include <agg_conv_contour.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_curves.h>
#include <agg_image_filters.h>
#include <agg_path_storage.h>
#include <agg_rounded_rect.h>

namespace agg {

namespace {

// Pulls vertices until the stop command, which is 0 and is not recorded. Commands without a point,
// such as the end of a polygon, get zeros, because x and y may then still hold the previous
// vertex.
template <class Source>
std::vector<ProbeVertex> trace(Source&& source) {
    std::vector<ProbeVertex> vertices;
    source.rewind(0);
    double x = 0.0, y = 0.0;
    while (const unsigned command = source.vertex(&x, &y))
        vertices.push_back(is_vertex(command) ? ProbeVertex{x, y, command} : ProbeVertex{0.0, 0.0, command});
    return vertices;
}

template <class Filter>
std::vector<int> weightsOf(const Filter& filter) {
    const image_filter_lut table(filter);
    // Copied out, since the table is destroyed on return.
    std::vector<int> weights(table.weight_array(), table.weight_array() + table.diameter() * image_subpixel_scale);
    // Appended to be compared along with the weights. The factor lifts an offset by one, say -1000
    // against 0, far above the tolerance for weights.
    weights.push_back(table.start() * 1000);
    return weights;
}

void probeArcs(Probes& probes) {
    // Covers no sweep, a small one, one just past a quarter turn (1.5708), one past three
    // quarters, a full turn, and negative ones, the last beyond a full turn.
    for (const double sweep : {0.0, 0.3, 1.575, -2.0, 4.9, 2.0 * pi, -9.0}) {
        const std::string name = " through " + std::to_string(sweep);
        probes.paths["bezier arc" + name] = trace(bezier_arc(5, 7, 30, 12, 0.4, sweep));
        // arc takes an end angle where bezier_arc takes a sweep, hence the sum.
        if (sweep != 0.0)
            probes.paths["arc" + name] = trace(arc(5, 7, 30, 12, 0.4, 0.4 + sweep, true));
    }
    probes.paths["clockwise arc"] = trace(arc(5, 7, 9, 9, 2.0, 0.5, false));

    for (const double r : {0.0, 3.0, 50.0}) {
        rounded_rect shape;
        // The x coordinates are given in reverse order on purpose of the case: the shape spans 10
        // to 40 and 5 to 25.
        shape.rect(40, 5, 10, 25);
        shape.radius(r, r, r, r, r, r, r, r);
        // Needs the radii set before. Of these only 50 is too large: two corners would need 100 on
        // a side of 20, so it shrinks to 10.
        shape.normalize_radius();
        shape.approximation_scale(2.0);
        probes.paths["rounded rectangle " + std::to_string(r)] = trace(shape);
    }
    rounded_rect uneven;
    uneven.rect(0, 0, 60, 40);
    // Eight different radii, so that a mix-up of corners or axes shows in the vertices.
    uneven.radius(1, 2, 3, 4, 5, 6, 7, 8);
    probes.paths["uneven corners"] = trace(uneven);
}

void probeOutlines(Probes& probes) {
    // The second and third points coincide, so counts from 3 up contain an edge of no length;
    // counts 1 and 2 give a lone point and a single line.
    const double points[] = {0, 0, 20, 3, 20, 3, 22, 30, 8, 9, -5, 25};
    for (const bool closed : {false, true}) {
        for (unsigned count = 1; count <= 6; ++count) {
            path_storage path;
            path.concat_poly(points, count, closed);
            // Adds the last three points as a second figure, closed if the first is open and the
            // reverse, so that state carried over from one to the next would show.
            path.concat_poly(points + 6, 3, !closed);
            const std::string name = (closed ? " of closed " : " of open ") + std::to_string(count);

            conv_stroke<path_storage> stroke(path);
            stroke.width(5.0);
            stroke.line_cap(round_cap);
            stroke.line_join(round_join);
            probes.paths["stroke" + name] = trace(stroke);

            conv_contour<path_storage> contour(path);
            // Closed and open cases use opposite signs, which covers both directions of the
            // offset.
            contour.width(closed ? 1.5 : -1.5);
            probes.paths["contour" + name] = trace(contour);

            const double corners[] = {3, 4, 30, 9, 25, 40};
            // Maps the rectangle from (1, 2) to (11, 22) onto a parallelogram, rotates the result
            // and inverts the whole, so one trace depends on all three operations.
            trans_affine matrix = ~(trans_affine(1, 2, 11, 22, corners) * trans_affine_rotation(0.7));
            probes.paths["matrix" + name] = trace(conv_transform<path_storage>(path, matrix));
        }
    }
}

}  // namespace

Probes runProbes() {
    Probes probes;
    probeArcs(probes);
    probeOutlines(probes);
    // Kept apart from the paths because subdivision may pick other points. The loop ends where it
    // starts, and the last curve has all its control points on one line.
    probes.flattenedCurves = {{"parabola", trace(curve3_div(0, 0, 50, 120, 100, 10))},
                              {"bend", trace(curve4_div(0, 0, 10, 80, 90, -60, 100, 20))},
                              {"loop", trace(curve4_div(0, 0, 100, 80, -100, 80, 0, 0))},
                              {"straight", trace(curve4_div(0, 0, 10, 0, 20, 0, 30, 0))}};
    probes.filterWeights = {{"bilinear", weightsOf(image_filter_bilinear())},
                            {"quadric", weightsOf(image_filter_quadric())},
                            {"spline36", weightsOf(image_filter_spline36())},
                            {"blackman144", weightsOf(image_filter_blackman144())}};
    return probes;
}

}  // namespace agg
