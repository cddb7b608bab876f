/*
 * Draws the compressor's transfer curve as a filled polygon that follows the ratio and threshold
 * parameters. A parameter change sets only a glide's target and marks the view dirty. The next
 * draw moves both glides one step, works out the knee and the end point from the shown values, and
 * keeps the view dirty until both have arrived.
 */
#include "effects/dynamics/editor/CRatioDisplay.h"

#include "dsp/FastMath.h"
#include "editor/Palette.h"
#include "effects/dynamics/FXCompressor.h"
#include "framework/ParameterProperty.h"
#include "gui/CDrawContext.h"

namespace Moxel {
namespace {

constexpr CColor kAreaColor{161, 163, 193, 64};
constexpr double kCurveWidth = 3.0;
constexpr float kRangeBelowThresholdDb = 10.0f;
constexpr float kDrawnInfiniteRatio = 55.0f;

/// The outline's lower and right edges lie this far outside the view, so that only the curve shows.
constexpr double kOverhang = 10.0;

}  // namespace

bool CRatioDisplay::Glide::step() {
    shown = shown + 1e-19f + (target - shown) * 0.5f;
    return std::abs(target - shown) > 0.001f;
}

CRatioDisplay::CRatioDisplay(const CRect& rect, ParameterProperty* ratio, ParameterProperty* threshold)
    : ParameterFollower(rect), ratioParameter(ratio), thresholdParameter(threshold) {
    follow(ratio);
    follow(threshold);
}

void CRatioDisplay::parameterChanged(ParameterProperty* changed) {
    const float value = changed->getValue();
    if (changed == thresholdParameter) {
        threshold.target = -fastmath::gainToDb(value);
        // draw divides by this range, which is 0 until the threshold has been reported once. A
        // lowest threshold of -48 dB gives 58 dB.
        range = std::abs(fastmath::gainToDb(changed->getMin())) + kRangeBelowThresholdDb;
    } else if (changed == ratioParameter) {
        // The slope is output decibels per input decibel: a ratio of 4 gives 0.25, and an infinite
        // one 1/55, almost flat.
        slope.target = 1.0f / (value >= FXCompressor::kInfiniteRatio ? kDrawnInfiniteRatio : value);
    }
    setDirty(true);
}

void CRatioDisplay::draw(CDrawContext* context) {
    const bool kneeMoves = threshold.step();
    const bool slopeMoves = slope.step();

    // One offset serves both axes, so the curve runs at 45 degrees up to the knee. With a range of
    // 58 and a threshold 12 dB down, the knee lies 46/58 of the width from the left.
    const double toKnee = size.getWidth() * (range - threshold.shown) / range;
    const CPoint knee{size.left + toKnee, size.bottom - toKnee};
    const CPoint end{size.right, knee.y - threshold.shown / range * slope.shown * size.getHeight()};
    const CPoint outline[] = {{size.left, size.bottom},
                              knee,
                              end,
                              {size.right + kOverhang, end.y},
                              {size.right + kOverhang, size.bottom + kOverhang},
                              {size.left - kOverhang, size.bottom + kOverhang}};

    const ScopedClip clip(*context, size);
    context->setFrameColor(kSlate130Color);
    context->setFillColor(kAreaColor);
    context->setLineWidth(kCurveWidth);
    context->drawPolygon(outline, kDrawFilledAndStroked);
    context->setLineWidth(1.0);
    setDirty(kneeMoves || slopeMoves);
}

}  // namespace Moxel
