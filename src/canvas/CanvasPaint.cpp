/*
 * Turns device pixels into paint colours. A gradient is held as a 256-entry ramp, a length and the
 * inverse of the matrix that places it on the canvas; generate() takes pixels back through that
 * inverse and looks up their distance in the ramp. Out-of-range coordinates fall back to a
 * transparent solid colour. generate() reads the ramp without checking the style, so a gradient
 * must be set first.
 */
#include "canvas/CanvasPaint.h"

#include "canvas/CanvasGeometry.h"

#include <agg_span_gradient.h>
#include <agg_span_interpolator_linear.h>

#include <algorithm>

namespace {

constexpr int kRampMiddle = 128;
constexpr int kWholeStep = 256;

/// A gradient placed further out than this would overflow AGG's fixed-point distances. It paints nothing.
constexpr double kMaxGradientCoordinate = 65536.0;
const agg::rgba8 kTransparent(0, 0, 0, 0);

/// The colour `step` / `steps` of the way from one to another.
agg::rgba8 between(agg::rgba8 from, agg::rgba8 to, int step, int steps) {
    // The last step gives k = 256, so the shift by 8 lands exactly on `to`. Half way from 0 to
    // 255, k is 128 and the channel 127.
    const int k = static_cast<int>(step * (static_cast<double>(kWholeStep) / steps) + 0.5);
    const auto channel = [k](int p, int q) { return static_cast<unsigned>(p + ((q - p) * k >> 8)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// How far into the gradient a point of gradient space lies.
struct GradientShape {
    int calculate(int x, int y, int) const {
        // Squared as doubles, because the fixed-point coordinates can be too large to square in an
        // int.
        const double dx = x, dy = y;
        return isRadial ? static_cast<int>(std::sqrt(dx * dx + dy * dy)) : x;
    }
    bool isRadial;
};

}  // namespace

CanvasPaint::Ramp CanvasPaint::twoColorRamp(agg::rgba8 from, agg::rgba8 to, double profile, int halfWidth) {
    // With a half width of 128 and a profile of 0.5, reach is 64: entries up to 64 are `from`,
    // those from 192 on are `to`. A profile of 0 leaves a hard edge, and `steps` stays 1 to avoid
    // dividing by zero.
    const int reach = profile > 0.0 ? static_cast<int>(halfWidth * std::min(profile, 1.0)) : 0;
    const int start = kRampMiddle - reach;
    const int steps = std::max(2 * reach, 1);
    Ramp ramp;
    for (int i = 0; i < 2 * kRampMiddle; ++i)
        ramp[i] = between(from, to, std::clamp(i - start, 0, steps), steps);
    return ramp;
}

CanvasPaint::Ramp CanvasPaint::threeColorRamp(agg::rgba8 from, agg::rgba8 middle, agg::rgba8 to) {
    Ramp ramp;
    for (int i = 0; i < kRampMiddle; ++i) {
        // Entries 127 and 128 are both exactly `middle`.
        ramp[i] = between(from, middle, i, kRampMiddle - 1);
        ramp[kRampMiddle + i] = between(middle, to, i, kRampMiddle - 1);
    }
    return ramp;
}

void CanvasPaint::setColor(agg::rgba8 newColor) {
    style = Style::Solid;
    solidColor = newColor;
}

void CanvasPaint::setLinearGradient(double x1, double y1, double x2, double y2, const agg::trans_affine& transform,
                                    const Ramp& colors) {
    if (!areWithin(kMaxGradientCoordinate, x1, y1, x2, y2))
        return setColor(kTransparent);
    // Gradient space has its x axis along the line, with 0 at (x1, y1). The length stays
    // untransformed, since the inverse matrix undoes `transform` as well.
    const agg::trans_affine placement =
        agg::trans_affine_rotation(std::atan2(y2 - y1, x2 - x1)) * agg::trans_affine_translation(x1, y1);
    setGradient(Style::Linear, placement * transform, agg::calc_distance(x1, y1, x2, y2), colors);
}

void CanvasPaint::setRadialGradient(double cx, double cy, double radius, const agg::trans_affine& transform,
                                    const Ramp& colors) {
    if (!areWithin(kMaxGradientCoordinate, cx, cy, radius))
        return setColor(kTransparent);
    // Centre and radius are mapped separately, so the gradient stays a circle even under an uneven
    // scale.
    transform.transform(&cx, &cy);
    setGradient(Style::Radial, agg::trans_affine_translation(cx, cy), mapLength(transform, radius), colors);
}

void CanvasPaint::setGradient(Style shape, const agg::trans_affine& toDevice, double length, const Ramp& colors) {
    style = shape;
    // Keeps isVisible() true, whatever colour was set before.
    solidColor = {0, 0, 0, 255};
    ramp = colors;
    toGradient = ~toDevice;
    gradientLength = length;
}

std::optional<agg::rgba8> CanvasPaint::colorOfRow(int y) {
    if (style == Style::Solid)
        return solidColor;
    // sx is how far gradient x moves per device pixel. At zero a linear gradient is constant along
    // the row, so one pixel stands for them all.
    if (style == Style::Radial || std::fabs(toGradient.sx) > agg::affine_epsilon)
        return std::nullopt;
    agg::rgba8 rowColor;
    generate(&rowColor, 0, y, 1);
    return rowColor;
}

void CanvasPaint::generate(agg::rgba8* colors, int x, int y, unsigned count) {
    using Interpolator = agg::span_interpolator_linear<>;
    Interpolator interpolator(toGradient);
    GradientShape shape{style == Style::Radial};
    agg::span_gradient<agg::rgba8, Interpolator, GradientShape, Ramp> gradient(interpolator, shape, ramp, 0.0,
                                                                               gradientLength);
    gradient.generate(colors, x, y, count);
}
