/*
 * Interpolates x and y by separate shares, so a curve bends y while x advances evenly.
 */
#include "gui/Curves.h"

namespace Moxel {

// From (0, 10) to (100, 30), shares 0.5 and 0.25 give (50, 15).
CPoint pointOnSegment(const CPoint& a, const CPoint& b, double shareOfX, float shareOfY) {
    return {static_cast<float>(a.x) + static_cast<float>(b.x - a.x) * shareOfX,
            static_cast<float>(a.y) + static_cast<float>(b.y - a.y) * shareOfY};
}

CPoint shapedCurvePoint(const CPoint& a, const CPoint& b, double curvature, double t) {
    return pointOnSegment(a, b, t, shapeCurve(static_cast<float>(curvature), static_cast<float>(t)));
}

}  // namespace Moxel
