#pragma once

/// The Catmull-Rom cubic through four neighbouring samples, at the fraction `t` of the way from `x0` to `x1`.
inline float catmullRom(float before, float x0, float x1, float after, float t) {
    const float slope = 0.5f * (x1 - before);
    const float bend = before + 2.0f * x1 - 0.5f * (5.0f * x0 + after);
    return x0 + t * (slope + t * (bend + 0.5f * t * (3.0f * (x0 - x1) - before + after)));
}
