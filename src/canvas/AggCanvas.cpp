// The pixel block, the paints and the current path.

#include "canvas/AggCanvasState.h"

#include <algorithm>
#include <cstdlib>

namespace {

// With a profile of 1 a fill reaches its second colour at the ramp's last entry, and a line stops one step short.
constexpr int kFillRampHalfWidth = 127;
constexpr int kLineRampHalfWidth = 128;

PackedColor pack(agg::rgba8 color) {
    return packColor(color.r, color.g, color.b, color.a);
}

}  // namespace

AggCanvas::State::State() {
    stroker.line_cap(agg::round_cap);
    stroker.line_join(agg::round_join);
    // Shrinks the clip box to a single point until attach sets a real one.
    rasterizer.clip_box(0.0, 0.0, 0.0, 0.0);
}

// Truncates: 255 at a global alpha of 0.5 gives 127. Going through unsigned keeps the conversion
// defined for values above 255, of which the low eight bits remain.
std::uint8_t AggCanvas::State::scaleAlpha(unsigned alpha) const {
    return static_cast<std::uint8_t>(static_cast<unsigned>(alpha * globalAlpha));
}

agg::rgba8 AggCanvas::State::withGlobalAlpha(PackedColor color) const {
    agg::rgba8 scaled = unpackColor(color);
    scaled.a = scaleAlpha(scaled.a);
    return scaled;
}

// One vertex out of range rejects the whole path; it is not cut to fit. Closing commands are
// skipped, since their coordinates are not a point. An invalid clip box also means that there is
// nothing to draw.
bool AggCanvas::State::isPathDrawable() const {
    for (unsigned i = 0; i < path.total_vertices(); ++i) {
        double x, y;
        if (agg::is_vertex(path.vertex(i, &x, &y)) && !areWithin(kMaxCanvasCoordinate, x, y))
            return false;
    }
    return target.clipBox().is_valid();
}

void AggCanvas::State::rasterizeFill() {
    // Fills, strokes and image fills share one rasterizer, and add_path adds to what it holds.
    // Without the reset, the previous shape would be painted again.
    rasterizer.reset();
    rasterizer.add_path(fillPipeline);
}

// Paints the inside first and the stroke second, so that the line lies over the edge of the fill.
// FillWithLinePaint fills with the line's paint and strokes nothing.
void AggCanvas::State::drawPath(DrawPathMode mode) {
    using enum DrawPathMode;
    if (!isPathDrawable())
        return;

    CanvasPaint& insidePaint = mode == FillWithLinePaint ? linePaint : fillPaint;
    if ((mode == Fill || mode == FillAndStroke || mode == FillWithLinePaint) && insidePaint.isVisible()) {
        rasterizeFill();
        render(insidePaint);
    }
    // A NaN width fails both comparisons and so draws no stroke.
    const bool hasWidth = lineWidth > 0.0 && lineWidth <= kMaxCanvasCoordinate;
    if ((mode == Stroke || mode == FillAndStroke) && linePaint.isVisible() && hasWidth) {
        rasterizer.reset();
        rasterizer.add_path(strokePipeline);
        render(linePaint);
    }
}

void AggCanvas::State::render(CanvasPaint& paint) {
    // The callback takes no argument: paintScanline finds the current row in the shared `scanline`
    // member.
    sweep(rasterizer, [&] { paintScanline(paint); });
}

void AggCanvas::State::paintScanline(CanvasPaint& paint) {
    // A paint that has one colour for the whole row takes the direct route. Otherwise colours are
    // generated along the row, not multiplied by their alpha, unlike those of transformed images.
    if (const auto color = paint.colorOfRow(scanline.y()))
        target.blendScanline(scanline, *color);
    else
        blendGenerated(paint, CanvasTarget::Colors::Straight);
}

AggCanvas::AggCanvas() : state(std::make_unique<State>()) {}

// Defined here because unique_ptr needs the complete State to delete it, and the header only
// declares that type.
AggCanvas::~AggCanvas() = default;

// The pixel block

void AggCanvas::attach(std::uint8_t* pixels, std::uint32_t width, std::uint32_t height, std::int32_t stride) {
    // Has to come first, because setClipBox limits its box to the size of the attached block.
    state->target.attach({pixels, width, height, stride});
    setClipBox(0.0, 0.0, width, height);
    setLineWidth(1.0);
    setLineColor(0, 0, 0);  // both colours still get the old global alpha
    setFillColor(255, 255, 255);
    setTextAlignment(TextAlignX::Left, TextAlignY::Top);
    state->fontEngine.setFlipY(true);
    setImageFilter(ImageFilter::Bilinear);
    setImageResampleMode(ImageResampleMode::Never);
    // Comes too late for the two colours above: if the global alpha was 0.5 before, the white fill
    // keeps an alpha of 127.
    setGlobalAlpha(1.0);
    state->rasterizer.gamma(agg::gamma_none());
    setBlendMode(BlendMode::Alpha);
}

void AggCanvas::attachImage(const CanvasImage& image) {
    attach(image.pixels, image.width, image.height, image.stride);
}

CanvasImage AggCanvas::getImage() const {
    return state->target.image();
}

void AggCanvas::setClipBox(double x1, double y1, double x2, double y2) {
    // Holding the box to the block's rim bounds the rasterizer's work, whatever is asked for.
    constexpr double kOutside = -1.0;
    // std::clamp would let NaN through, and converting NaN to int is undefined. A box with such a
    // coordinate moves wholly outside the block instead.
    if (std::isunordered(x1, y1) || std::isunordered(x2, y2))
        x1 = y1 = x2 = y2 = kOutside;
    const CanvasImage& block = state->target.image();
    // The limits lie just off the block on both sides, so a box beside it stays empty. With a
    // width of 640, a box from 700 to 900 becomes 640 to 640, past the last column, 639; a limit
    // of 639 would expose that column.
    for (double* x : {&x1, &x2})
        *x = std::clamp<double>(*x, kOutside, block.width);
    for (double* y : {&y1, &y2})
        *y = std::clamp<double>(*y, kOutside, block.height);

    // The target gets whole pixels, cut towards zero, while the rasterizer keeps the fractions: an
    // x2 of 10.7 is column 10 for the target and 10.7 for vectors. Both boxes must change
    // together.
    state->target.setClipBox({static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2)});
    state->rasterizer.clip_box(x1, y1, x2, y2);
}

void AggCanvas::clearAll(unsigned r, unsigned g, unsigned b, unsigned a) {
    clearAllPacked(packColor(r, g, b, a));
}

void AggCanvas::clearAllPacked(PackedColor color) {
    state->target.clearAll(state->withGlobalAlpha(color));
}

void AggCanvas::clearClipBox(unsigned r, unsigned g, unsigned b, unsigned a) {
    clearClipBoxPacked(packColor(r, g, b, a));
}

void AggCanvas::clearClipBoxPacked(PackedColor color) {
    state->target.clearClipBox(state->withGlobalAlpha(color));
}

void AggCanvas::blendPixel(double x, double y, PackedColor color) {
    const agg::rgba8 ink = unpackColor(color);
    // The range check precedes the casts because converting a double that does not fit an int is
    // undefined. The casts cut towards zero, so -0.5 lands on pixel 0. The current transform is
    // not applied here.
    if (areWithin(kMaxCanvasCoordinate, x, y))
        state->target.blendPixel(static_cast<int>(x), static_cast<int>(y), ink, state->scaleAlpha(ink.a));
}

// Snaps in pixel space and then maps the point back, so that drawing it through the same transform
// hits the centre. At a scale of 2, 1.7 becomes 3.4, snaps to 3.5 and returns as 1.75. Using floor
// keeps negative positions right: -0.2 goes to -0.5.
void AggCanvas::snapToPixel(double& x, double& y) const {
    state->transform.transform(&x, &y);
    x = std::floor(x) + 0.5;
    y = std::floor(y) + 0.5;
    state->transform.inverse_transform(&x, &y);
}

// Paint

void AggCanvas::setBlendMode(BlendMode mode) {
    state->target.setBlendMode(mode);
}

void AggCanvas::setGlobalAlpha(double factor) {
    // NaN fails the comparison and becomes 0, so the stored factor stays within 0..1, which
    // scaleAlpha relies on.
    state->globalAlpha = factor > 0.0 ? std::min(factor, 1.0) : 0.0;
}

double AggCanvas::getGlobalAlpha() const {
    return state->globalAlpha;
}

void AggCanvas::setCoverageGamma(double exponent) {
    // An exponent above 1 thins the edges: with 2, half coverage becomes 0.25. The cap matters for
    // negative exponents, where the power exceeds 1.
    state->rasterizer.gamma([exponent](double coverage) { return std::min(1.0, std::pow(coverage, exponent)); });
}

void AggCanvas::setFillColor(unsigned r, unsigned g, unsigned b, unsigned a) {
    setFillColorPacked(packColor(r, g, b, a));
}

void AggCanvas::setFillColorPacked(PackedColor color) {
    state->fillPaint.setColor(state->withGlobalAlpha(color));
}

void AggCanvas::clearFillColor() {
    // Zero includes the alpha, so the paint becomes fully transparent.
    setFillColorPacked(0);
}

void AggCanvas::setLineColor(unsigned r, unsigned g, unsigned b, unsigned a) {
    setLineColorPacked(packColor(r, g, b, a));
}

void AggCanvas::setLineColorPacked(PackedColor color) {
    state->linePaint.setColor(state->withGlobalAlpha(color));
}

void AggCanvas::clearLineColor() {
    setLineColorPacked(0);
}

// Passing the result back to setFillColorPacked applies the global alpha again: at 0.5, an alpha
// of 255 is stored as 127 and then as 63.
PackedColor AggCanvas::getFillColor() const {
    return pack(state->fillPaint.color());
}

PackedColor AggCanvas::getLineColor() const {
    return pack(state->linePaint.color());
}

void AggCanvas::setLineWidth(double width) {
    // The width is kept twice: drawPath tests this copy, and the stroker builds the outline from
    // its own.
    state->lineWidth = width;
    state->stroker.width(width);
}

// Gradients

CanvasPaint::Ramp AggCanvas::State::makeRamp(PackedColor c1, PackedColor c2, double profile, int halfWidth) const {
    // The global alpha goes into the ramp's colours here, so changing it later leaves an existing
    // gradient as it is.
    return CanvasPaint::twoColorRamp(withGlobalAlpha(c1), withGlobalAlpha(c2), profile, halfWidth);
}

CanvasPaint::Ramp AggCanvas::State::makeRamp(PackedColor c1, PackedColor c2, PackedColor c3) const {
    return CanvasPaint::threeColorRamp(withGlobalAlpha(c1), withGlobalAlpha(c2), withGlobalAlpha(c3));
}

void AggCanvas::setFillLinearGradient(double x1, double y1, double x2, double y2, PackedColor c1, PackedColor c2,
                                      double profile) {
    state->fillPaint.setLinearGradient(x1, y1, x2, y2, state->transform,
                                       state->makeRamp(c1, c2, profile, kFillRampHalfWidth));
}

void AggCanvas::setLineLinearGradient(double x1, double y1, double x2, double y2, PackedColor c1, PackedColor c2,
                                      double profile) {
    state->linePaint.setLinearGradient(x1, y1, x2, y2, state->transform,
                                       state->makeRamp(c1, c2, profile, kLineRampHalfWidth));
}

void AggCanvas::setFillRadialGradient(double cx, double cy, double r, PackedColor c1, PackedColor c2, double profile) {
    state->fillPaint.setRadialGradient(cx, cy, r, state->transform,
                                       state->makeRamp(c1, c2, profile, kFillRampHalfWidth));
}

void AggCanvas::setLineRadialGradient(double cx, double cy, double r, PackedColor c1, PackedColor c2, double profile) {
    state->linePaint.setRadialGradient(cx, cy, r, state->transform,
                                       state->makeRamp(c1, c2, profile, kLineRampHalfWidth));
}

void AggCanvas::setFillLinearGradient3(double x1, double y1, double x2, double y2, PackedColor c1, PackedColor c2,
                                       PackedColor c3) {
    state->fillPaint.setLinearGradient(x1, y1, x2, y2, state->transform, state->makeRamp(c1, c2, c3));
}

void AggCanvas::setFillRadialGradient3(double cx, double cy, double r, PackedColor c1, PackedColor c2, PackedColor c3) {
    state->fillPaint.setRadialGradient(cx, cy, r, state->transform, state->makeRamp(c1, c2, c3));
}

void AggCanvas::setLineRadialGradient3(double cx, double cy, double r, PackedColor c1, PackedColor c2, PackedColor c3) {
    state->linePaint.setRadialGradient(cx, cy, r, state->transform, state->makeRamp(c1, c2, c3));
}

// The current path

void AggCanvas::resetPath() {
    // With no vertices left, the next lineTo acts as a moveTo.
    state->path.remove_all();
}

void AggCanvas::moveTo(double x, double y) {
    state->path.move_to(x, y);
}

void AggCanvas::lineTo(double x, double y) {
    // Without a start of its own, a line would begin wherever the rasterizer last stood.
    if (state->path.total_vertices() == 0)
        moveTo(x, y);
    else
        state->path.line_to(x, y);
}

void AggCanvas::closePath() {
    // Matters for strokes: the last point is joined to the first instead of both ends getting
    // caps.
    state->path.close_polygon();
}

void AggCanvas::drawPath(DrawPathMode mode) {
    state->drawPath(mode);
}

void freeStoredPointer(void* const* location) {
    // A stored null is fine, but `location` itself must be valid. The caller has to overwrite the
    // stored address before calling again, or the block is freed twice.
    std::free(*location);
}
