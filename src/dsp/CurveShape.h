#pragma once

/// Bends t (0..1): a negative curvature rises early, a positive one late, zero is the straight line.
inline float shapeCurve(float curvature, float t) {
    if (curvature < 0.0f)
        return (1.0f - curvature) * t / (1.0f - curvature * t);
    return 1.0f - (1.0f + curvature) * (1.0f - t) / (curvature * (1.0f - t) + 1.0f);
}
