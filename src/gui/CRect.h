#pragma once

#include "gui/CPoint.h"

#include <algorithm>

namespace Moxel {

/// A rectangle in pixels. Nothing keeps it normalised: one that is turned inside out is simply empty.
struct CRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    constexpr CRect() = default;
    constexpr CRect(double left, double top, double right, double bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
    static constexpr CRect fromSize(double x, double y, double width, double height) {
        return {x, y, x + width, y + height};
    }

    constexpr double getWidth() const { return right - left; }
    constexpr double getHeight() const { return bottom - top; }
    constexpr CPoint getTopLeft() const { return {left, top}; }
    constexpr CPoint getCenter() const { return {left + getWidth() * 0.5, top + getHeight() * 0.5}; }
    constexpr bool isEmpty() const { return left >= right || bottom <= top; }

    /// The left and top edges are inside, the right and bottom edges outside.
    constexpr bool pointInside(const CPoint& p) const {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }
    /// All four edges count as inside.
    constexpr bool contains(const CPoint& p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    constexpr bool contains(const CRect& r) const {
        return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
    }

    /// Leaves the right and bottom edges where they are.
    constexpr void setTopLeft(const CPoint& p) {
        left = p.x;
        top = p.y;
    }
    constexpr void setSize(const CPoint& size) {
        right = left + size.x;
        bottom = top + size.y;
    }
    constexpr CRect& offset(const CPoint& by) { return *this = movedBy(by); }
    constexpr void intersectWith(const CRect& r) { *this = intersection(r); }

    /// Moves the rectangle into `bounds`, the left and top edges winning, and returns the move.
    constexpr CPoint keepInside(const CRect& bounds) {
        const CPoint move{bounds.left > left ? bounds.left - left : std::min(0.0, bounds.right - right),
                          bounds.top > top ? bounds.top - top : std::min(0.0, bounds.bottom - bottom)};
        offset(move);
        return move;
    }

    [[nodiscard]] constexpr CRect movedBy(const CPoint& by) const {
        return {left + by.x, top + by.y, right + by.x, bottom + by.y};
    }
    /// Without an overlap the result has no width or no height, never a negative one.
    [[nodiscard]] constexpr CRect intersection(const CRect& r) const {
        const double x = std::max(left, r.left);
        const double y = std::max(top, r.top);
        return {x, y, std::max(x, std::min(right, r.right)), std::max(y, std::min(bottom, r.bottom))};
    }
    [[nodiscard]] constexpr CRect normalized() const {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    /// A rectangle of the same size at (0, 0).
    [[nodiscard]] constexpr CRect localBounds() const { return {0.0, 0.0, getWidth(), getHeight()}; }

    constexpr bool operator==(const CRect&) const = default;
};

}  // namespace Moxel
