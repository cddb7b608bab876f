#pragma once

#include "canvas/AggCanvas.h"
#include "painter/Theme.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Painter {

struct Spot {
    double x = 0;
    double y = 0;

    /// The spot at a distance in a direction; degrees turn clockwise from straight up.
    Spot around(double distance, double degrees) const;
    Spot movedBy(double right, double down) const { return {x + right, y + down}; }
};

constexpr Spot centreOf(Layout::Rect rect) {
    return {(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0};
}

/// A colour, or a blend of two from the top of a shape to its bottom.
struct Paint {
    constexpr Paint(Color plain) : top(plain), bottom(plain) {}
    constexpr Paint(Color from, Color to) : top(from), bottom(to) {}

    Color top;
    Color bottom;
};

struct Lettering {
    int size;
    Color color;
    double spacing = 0;  ///< extra pixels between letters
    bool bold = true;
};

/// A bitmap being painted, transparent at first. Angles are degrees, clockwise from straight up.
class Picture {
public:
    explicit Picture(Layout::Size frameSize, int frameCount = 1);

    /// Everything that follows goes into this frame, in its own coordinates.
    void selectFrame(int index);
    Layout::Rect bounds() const { return Layout::rectAt({}, size); }

    void box(Layout::Rect rect, double radius, Paint paint);
    /// One pixel wide, just inside the rectangle.
    void outline(Layout::Rect rect, double radius, Paint paint);
    void disc(Spot centre, double radius, Paint paint);
    void ring(Spot centre, double radius, double width, Paint paint);
    /// Solid up to the inner radius, fading to nothing at the outer one.
    void glow(Spot centre, double inner, double outer, Color color);
    void arc(Spot centre, double radius, double from, double to, double width, Color color);
    void line(Spot from, Spot to, double width, Color color);
    void polygon(const std::vector<Spot>& corners, Paint paint);

    /// One line of text, with the middle of its capitals at the height of `at`. Answers its width.
    double text(std::string_view letters, Spot at, TextAlignX align, const Lettering& style);

    /// Roughens what is painted so far by a fine grain, which also hides the steps of dark gradients.
    void addGrain();

    /// Throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& path) const;

private:
    void fillWith(Paint paint, double top, double bottom);
    void strokeWith(Paint paint, double width, double top, double bottom);

    Layout::Size size;
    std::vector<std::uint8_t> pixels;
    AggCanvas canvas;
};

}  // namespace Painter
