/*
 * Paints the fixed backdrop of the equalizer's curves into a bitmap: vertical lines at marked
 * frequencies and horizontal ones at levels. `paintEqGrid` sets colours, font and line width once,
 * and both helpers rely on that state and on an area that starts at 0, 0.
 */
#include "effects/equalizer/editor/EqGrid.h"

#include "CORE/Format.h"
#include "canvas/AggCanvas.h"
#include "editor/Palette.h"
#include "effects/equalizer/editor/FrequencyAxis.h"
#include "gui/CBitmap.h"
#include "gui/CDrawContext.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr int kMarkedHz[] = {16, 32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
constexpr int kStepDb = 5;
constexpr int kStepsEachWay = 3;
constexpr double kLevelLabelWidth = 32.0;

/// Not quite transparent: LCD text writes no alpha, and pixels without any are skipped when the bitmap is drawn.
constexpr CColor kGround{0, 0, 0, 1};
constexpr double kFontSize = 9.0;
constexpr double kFontWidthScale = 1.2;
constexpr double kFontWeight = 0.5;

void drawFrequencyLines(CDrawContext& context, const CRect& area) {
    const double footTop = area.bottom - kEqGridFootHeight;
    for (int hertz : kMarkedHz) {
        // The half puts a one-pixel line on a single pixel column instead of across two. 16 Hz is
        // the start of the axis, so its line stands at 0.5.
        const double x =
            std::floor(kEqAxis.positionOf(static_cast<float>(hertz), static_cast<float>(area.right))) + 0.5;
        context.drawLine(x, 0.0, x, footTop);

        const std::string label = Core::format("%d", hertz);
        const double reach = context.getStringWidth(label) / 2.0 + 4.0;
        CRect box{x - reach, footTop + 0.5, x + reach, area.bottom};
        // Moves outer labels, such as that of 16 Hz, back from the edge.
        box.keepInside(area);
        context.drawString(label, box, true, TextAlign::Center);
    }
}

void drawLevelLines(CDrawContext& context, const CRect& area) {
    const double centre = std::trunc(area.bottom / 2.0);
    for (int decibels = -kStepsEachWay * kStepDb; decibels <= kStepsEachWay * kStepDb; decibels += kStepDb) {
        // With a height of 230 the centre is 115, and 15 dB lies trunc(86.25) = 86 rows above it,
        // at 29.5. Truncation goes towards zero, so -15 dB is as far below, at 201.5.
        const double y = centre - std::trunc(centre * decibels / kEqRangeDb) + 0.5;
        context.drawLine(kLevelLabelWidth, y, area.right, y);
        context.drawString(Core::format("%+idB", decibels), {2.5, y - 6.0, area.right, y + 6.0}, true, TextAlign::Left);
    }
}

}  // namespace

void paintEqGrid(CBitmap& bitmap, int width, int height) {
    bitmap.setSize(width, height);
    CDrawContext& context = *bitmap.getDrawContext();
    context.fillAll(kGround);
    context.setLineWidth(1.0);
    context.setFrameColor(kSlate20Color);
    context.setFont(defaultFont(), kFontSize, kBoldFace);
    context.setFontColor(kDarkAmberColor);
    context.getCanvas()->setFontWidthScale(kFontWidthScale);  // the bitmap's own canvas: nothing else is affected
    context.getCanvas()->setFontWeight(kFontWeight);

    const CRect area = CRect::fromSize(0.0, 0.0, width, height);
    drawFrequencyLines(context, area);
    drawLevelLines(context, area);
}

}  // namespace Moxel
