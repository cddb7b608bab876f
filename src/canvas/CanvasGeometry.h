#pragma once

#include <agg_conv_curve.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_trans_affine.h>

#include <cmath>

/// Clips in floating point, so that far-away points cannot overflow its fixed-point cells.
using CanvasRasterizer = agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl>;

template <class VertexSource>
using CurveFlattener = agg::conv_curve<VertexSource, agg::curve3_div, agg::curve4_div>;

/// Whatever has a coordinate or length beyond this, or one that is not a number, is not drawn.
inline constexpr double kMaxCanvasCoordinate = 8388608.0;

template <class... Numbers>
bool areWithin(double limit, Numbers... values) {
    return ((std::fabs(values) <= limit) && ...);
}

/// What a matrix makes of a length, measured along the diagonal.
inline double mapLength(const agg::trans_affine& matrix, double length) {
    // A shade over 1 / sqrt(2), so that whole sizes stay whole when they are truncated later.
    constexpr double kPerDiagonal = 0.7071068;
    double x = length, y = length;
    matrix.transform_2x2(&x, &y);
    return std::copysign(std::sqrt(x * x + y * y) * kPerDiagonal, length);
}
