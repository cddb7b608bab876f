/*
 * Composes, inverts and fits affine matrices. The fitting operations go through the unit triangle,
 * so three corners determine the whole map.
 */
#include <agg_trans_affine.h>

namespace agg {

namespace {

/// Takes (0, 0), (1, 0) and (0, 1) to the first, second and third corner.
trans_affine fromUnitTriangle(const double* corners) {
    const double x = corners[0];
    const double y = corners[1];
    return {corners[2] - x, corners[3] - y, corners[4] - x, corners[5] - y, x, y};
}

}  // namespace

// The result applies this matrix first, then `m`.
const trans_affine& trans_affine::multiply(const trans_affine& m) {
    const trans_affine next = m;  // m may be this matrix
    next.transform_2x2(&sx, &shy);
    next.transform_2x2(&shx, &sy);
    next.transform(&tx, &ty);
    return *this;
}

const trans_affine& trans_affine::invert() {
    const double k = determinant_reciprocal();
    // The shift is undone after the linear part is inverted: scale 2 with shift 10 gives scale 0.5
    // and shift -5.
    trans_affine inverse(sy * k, -shy * k, -shx * k, sx * k, -tx, -ty);
    inverse.transform_2x2(&inverse.tx, &inverse.ty);
    return *this = inverse;
}

const trans_affine& trans_affine::parl_to_parl(const double* src, const double* dst) {
    // The source corners must not lie on one line, or there is no inverse.
    return *this = ~fromUnitTriangle(src) * fromUnitTriangle(dst);
}

const trans_affine& trans_affine::rect_to_parl(double x1, double y1, double x2, double y2, const double* parl) {
    const double corners[] = {x1, y1, x2, y1, x2, y2};
    return parl_to_parl(corners, parl);
}

}  // namespace agg
