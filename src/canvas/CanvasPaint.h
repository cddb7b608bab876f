#pragma once

#include <agg_color_rgba.h>
#include <agg_trans_affine.h>

#include <array>
#include <optional>

/// What a fill or a stroke is painted with: one colour or a gradient.
class CanvasPaint {
public:
    /// The colours of a gradient from its start to its end.
    using Ramp = std::array<agg::rgba8, 256>;

    /// Blends over `halfWidth` × `profile` entries on either side of the middle.
    static Ramp twoColorRamp(agg::rgba8 from, agg::rgba8 to, double profile, int halfWidth);
    static Ramp threeColorRamp(agg::rgba8 from, agg::rgba8 middle, agg::rgba8 to);

    explicit CanvasPaint(agg::rgba8 initialColor) : solidColor(initialColor) {}

    void setColor(agg::rgba8 newColor);
    void setLinearGradient(double x1, double y1, double x2, double y2, const agg::trans_affine& transform,
                           const Ramp& colors);
    void setRadialGradient(double cx, double cy, double radius, const agg::trans_affine& transform, const Ramp& colors);

    /// Opaque black for a gradient.
    agg::rgba8 color() const { return solidColor; }
    bool isVisible() const { return solidColor.a != 0; }

    /// The one colour of all of a row, which a solid paint has and so has a vertical gradient.
    std::optional<agg::rgba8> colorOfRow(int y);

    /// The gradient's colours for `count` pixels from (x, y) rightwards.
    void generate(agg::rgba8* colors, int x, int y, unsigned count);

private:
    enum class Style { Solid, Linear, Radial };

    void setGradient(Style shape, const agg::trans_affine& toDevice, double length, const Ramp& colors);

    Style style = Style::Solid;
    agg::rgba8 solidColor;
    Ramp ramp;
    agg::trans_affine toGradient;
    double gradientLength = 100.0;
};
