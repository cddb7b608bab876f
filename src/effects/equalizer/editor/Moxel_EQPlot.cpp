/*
 * Draws the summed response of several equalizer bands as one curve. Changes only set flags, and
 * `draw` does the work: it evaluates dirty bands into decibels for each pixel column, adds up the
 * enabled ones into `points`, and paints the polygon. A new rectangle redoes everything. The sum
 * reads the bands' values by column, so evaluation has to come first.
 */
#include "effects/equalizer/editor/Moxel_EQPlot.h"

#include "canvas/AggCanvas.h"
#include "gui/CDrawContext.h"

#include <cmath>
#include <numbers>

namespace Moxel {
namespace {

// Fixed, so the shape of the curve doesn't depend on the sample rate of the effect.
constexpr double kDesignRate = 96000.0;
constexpr float kLowestHz = 10.0f;
constexpr double kFlatDb = 0.01;
constexpr double kOverhang = 10.0;  // pixels: the curve's ends lie outside the rectangle
constexpr std::uint8_t kEdgeAlpha = 120;
constexpr std::uint8_t kCentreAlpha = 12;

/// In a form that keeps its precision at low frequencies.
float responseInDecibels(const BiquadCoefficients& filter, double hertz) {
    const auto [b0, b1, b2, a1, a2] = filter;
    const double sine = fastmath::sin(std::numbers::pi * hertz / kDesignRate);
    const double phi = 4.0 * sine * sine;
    // These are squared magnitudes, hence 10 log10 below. At 0 Hz phi is 0, and only the squared
    // sums of the coefficients remain.
    const double zeros = (b0 + b1 + b2) * (b0 + b1 + b2) + (b0 * b2 * (phi - 4.0) - b1 * (b0 + b2)) * phi;
    const double poles = (1.0 + a1 + a2) * (1.0 + a1 + a2) + phi * ((phi - 4.0) * a2 - a1 * (a2 + 1.0));
    const double decibels = 10.0 * fastmath::log10(zeros / poles);
    return std::abs(decibels) < kFlatDb ? 0.0f : static_cast<float>(decibels);
}

}  // namespace

void Moxel_EQPlot::setFunctionCount(int count) {
    functions.resize(count);
    sumDirty = true;
}

void Moxel_EQPlot::setFunctionEnabled(int index, bool on) {
    functions[index].enabled = on;
    // The responses stay valid, since disabled bands are evaluated too.
    sumDirty = true;
}

void Moxel_EQPlot::setRange(float decibels) {
    rangeDb = decibels;
    sumDirty = true;
}

Moxel_EQPlot::Function& Moxel_EQPlot::change(int index) {
    functions[index].dirty = true;
    return functions[index];
}

void Moxel_EQPlot::evaluate(Function& function, double width) {
    const BiquadCoefficients filter = designEqBand(function.type, std::max(kLowestHz, function.frequency),
                                                   function.width, function.gainDb, kDesignRate);
    function.responseDb.resize(static_cast<size_t>(width));
    for (size_t x = 0; x < function.responseDb.size(); ++x) {
        const float hertz = frequencyAtPosition(static_cast<float>(x), static_cast<float>(width));
        function.responseDb[x] = responseInDecibels(filter, hertz);
    }
    function.dirty = false;
    sumDirty = true;
}

void Moxel_EQPlot::sumUp(const CRect& rect) {
    const double centre = rect.getCenter().y;
    points.assign(1, {rect.left - kOverhang, centre});
    // Column 0 is left out: the point beyond the left edge stands in for it.
    for (int x = 1; x < static_cast<int>(rect.getWidth()); ++x) {
        float decibels = 0.0f;
        for (const Function& function : functions)
            decibels += function.enabled ? function.responseDb[x] : 0.0f;
        // With a range of 20 and a height of 230, 0 dB lies 115 below the top, +10 dB 57.5 below
        // it and +20 dB on the edge itself.
        points.emplace_back(rect.left + x, rect.top + rect.getHeight() * (rangeDb - decibels) / (2.0 * rangeDb));
    }
    points.emplace_back(rect.right + kOverhang, centre);
    plottedRect = rect;
    sumDirty = false;
}

void Moxel_EQPlot::draw(CDrawContext* context, const CRect& rect) {
    AggCanvas* canvas = context->getCanvas();
    if (!canvas || rect.isEmpty())
        return;
    const bool moved = rect != plottedRect;
    // `evaluate` raises `sumDirty`, so this loop must precede the test after it.
    for (Function& function : functions) {
        if (function.dirty || moved)
            evaluate(function, rect.getWidth());
    }
    if (sumDirty || moved)
        sumUp(rect);

    if (gradientFill) {
        const CRect placed = rect.movedBy(context->getOffset());
        const PackedColor edge = context->getFillColor().withAlpha(kEdgeAlpha).packed();
        const PackedColor centre = context->getFillColor().withAlpha(kCentreAlpha).packed();
        // Strong at both edges and faint in the middle, so the fill deepens as the curve moves
        // away from 0 dB.
        canvas->setFillLinearGradient3(0.0, placed.top, 0.0, placed.bottom, edge, centre, edge);
    }
    context->drawPolygon(points, kDrawFilledAndStroked, closed);
}

}  // namespace Moxel
