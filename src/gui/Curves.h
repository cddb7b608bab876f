#pragma once

#include "dsp/CurveShape.h"
#include "gui/CPoint.h"

namespace Moxel {

using ::shapeCurve;

/// The point that has gone these shares (0..1) of the way from `a` to `b`.
CPoint pointOnSegment(const CPoint& a, const CPoint& b, double shareOfX, float shareOfY);

/// The point at t (0..1) of the segment from `a` to `b`, with y bent by `shapeCurve`.
CPoint shapedCurvePoint(const CPoint& a, const CPoint& b, double curvature, double t);

}  // namespace Moxel
