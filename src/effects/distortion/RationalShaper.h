#pragma once

/// A soft clipper that leaves 0 with the given slope, passes through 1 at 1, and stays near that beyond.
struct RationalShaper {
    float slope = 1.0f;

    constexpr float operator()(float x) const {
        const float magnitude = x < 0.0f ? -x : x;
        return (slope + magnitude) * x / (x * x + 1.0f + (slope - 1.0f) * magnitude);
    }
};
