/*
 * Paints LED rows, meter columns and the clip lamp, lit or unlit, from one geometry so that lit
 * lamps fall on their unlit ones. For rows and columns, shine makes the lit or faint colour, and
 * litRowShift moves the lit vertical bars up a row. The level column and levelMarkHeight both rely
 * on segmentOf and segmentTop, so a mark placed at that height meets its LED.
 */
#include "painter/Lights.h"

#include "editor/FrameLayout.h"

namespace Painter {
namespace {

using namespace Layout;

// The scale of the level meters.
constexpr int kLevelSegmentCount = 28;
constexpr double kRangeDb = 48;
constexpr double kHeadroomDb = 6;
constexpr double kBelowZeroShare = 0.857;

/// The vertical meters show their bitmap one row lower than it lies.
constexpr int litRowShift(Light light) {
    return light == Light::On ? -1 : 0;
}

constexpr Color shine(Color color, Light light) {
    return light == Light::On ? color.towards(kBlack, 0.14) : color.towards(kGrey, 0.45).withAlpha(34);
}

// Two straight scales that meet at 0 dB: -48 dB gives 0, 0 dB gives 0.857 * 27 = 23.1 and +6 dB
// gives 27. Nothing is clamped, so a level outside that range lands outside the column.
constexpr double segmentOf(double decibels) {
    const double share = decibels <= 0 ? kBelowZeroShare * (1 + decibels / kRangeDb)
                                       : kBelowZeroShare + (1 - kBelowZeroShare) * decibels / kHeadroomDb;
    return share * (kLevelSegmentCount - 1);
}

// Segment 0 is the lowest. Heights count downwards, so a higher segment has a smaller top.
constexpr double segmentTop(double segment) {
    return kLeftMeterLeds.frame.height + 1 - kLevelSegments.startInset - (segment + 1) * kLevelSegments.pitch;
}

}  // namespace

void paintLedRow(Picture& picture, Point origin, const LedRow& row, Light light) {
    const int margin = row.size.height / 4;
    for (int segment = 0; segment < row.segmentCount(); ++segment) {
        const Point at{origin.x + row.leftMargin + segment * row.pitch, origin.y + margin};
        const Color color = shine(kAmber, light);
        // The black takes over the LED's own alpha because towards blends alpha too; opaque black
        // would make the lower end of an unlit LED more solid.
        picture.box(rectAt(at, {row.pitch - 1, row.size.height - 2 * margin}), 0,
                    {color, color.towards(kBlack.withAlpha(color.alpha), 0.22)});
    }
}

void paintLevelColumn(Picture& picture, Point origin, Light light) {
    constexpr int kSideMargin = 3;
    for (int segment = 0; segment < kLevelSegmentCount; ++segment) {
        const Point at{origin.x + kSideMargin, origin.y + int(segmentTop(segment)) + litRowShift(light)};
        // 0 dB lies at 23.1, so segments 24 to 27 get the alarm colour.
        picture.box(rectAt(at, {kLeftMeterLeds.frame.width - 2 * kSideMargin, kLevelSegments.pitch - 2}), 1,
                    shine(segment > segmentOf(0) ? kAlarm : kAmber, light));
    }
}

double levelMarkHeight(double decibels) {
    // The cut to a whole number picks a real segment: 0 dB gives 23, the highest amber one.
    return segmentTop(int(segmentOf(decibels))) + 1.5;
}

void paintLimiterColumn(Picture& picture, Point origin, Light light) {
    const Size size = kLimiterMeterLeds.frame;
    const Rect bar{3, kLimiterSegments.startInset + 1, size.width - 3, size.height - kLimiterSegments.endInset - 1};
    picture.box(bar.movedBy(origin.x, origin.y + litRowShift(light)), 0, {shine(kAmber, light), shine(kAlarm, light)});
}

void paintClipLamp(Picture& picture, Point origin, Light light) {
    const Spot centre = centreOf(rectAt(origin, kClipLamp.frame)).movedBy(1.5, 0);
    // Only the unlit lamp brings the hollow; the lit one is laid over it.
    if (light == Light::Off)
        picture.disc(centre, 4.5, kWell);
    picture.disc(centre, 3.3, light == Light::On ? kAlarm : kAlarm.withAlpha(70));
}

}  // namespace Painter
