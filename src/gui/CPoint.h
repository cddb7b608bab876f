#pragma once

namespace Moxel {

/// A position, size or offset in pixels; y grows downwards.
struct CPoint {
    double x = 0.0;
    double y = 0.0;

    constexpr CPoint() = default;
    constexpr CPoint(double x, double y) : x(x), y(y) {}

    constexpr CPoint operator+(const CPoint& other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(const CPoint& other) const { return {x - other.x, y - other.y}; }
    constexpr CPoint operator-() const { return {-x, -y}; }
    constexpr bool operator==(const CPoint&) const = default;
};

}  // namespace Moxel
