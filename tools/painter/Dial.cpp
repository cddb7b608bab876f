/*
 * Draws a knob in two passes over one geometry: paintBase puts shadow, scale, groove and body at a
 * given spot, and paintFrame adds the lit arc, grip ridges and pointer for one position, centred
 * in the picture's frame. Both turn positions into angles through angleOf, so marks, arc and
 * pointer agree. A frame holds nothing of the body and only looks whole on top of a base.
 */
#include "painter/Dial.h"

#include <cmath>

namespace Painter {
namespace {

constexpr double kHalfSweepDegrees = 135;
constexpr double kScaleGap = 2;
constexpr double kMarkLength = 1.5;

// Position 0 gives -135 degrees, 0.5 gives 0 (straight up) and 1 gives 135.
constexpr double angleOf(double position) {
    return (2 * position - 1) * kHalfSweepDegrees;
}

}  // namespace

double Dial::reach() const {
    // For the normal dial this is 18.7 + 1.3 + 2 + 1.5 + 1 = 24.5. The last 1 leaves room for
    // major marks, which start 0.5 further out and are 1.3 times as long.
    return scaleMarks > 0 ? trackRadius + trackWidth / 2 + kScaleGap + kMarkLength + 1 : bodyRadius + 1;
}

void Dial::paintBase(Picture& picture, Spot centre) const {
    picture.glow(centre.movedBy(0, bodyRadius * 0.22), bodyRadius * 0.7, bodyRadius * 1.3, kBlack.withAlpha(190));

    for (int mark = 0; mark < scaleMarks; ++mark) {
        const bool major = mark % 5 == 0;
        // With 11 marks, mark 5 lands on 0.5 and points straight up. A single mark would divide
        // zero by zero, so a scale has none or at least two.
        const double angle = angleOf(mark / (scaleMarks - 1.0));
        const double start = trackRadius + trackWidth / 2 + kScaleGap + 0.5;
        picture.line(centre.around(start, angle), centre.around(start + kMarkLength * (major ? 1.3 : 0.6), angle), 1.1,
                     kGrey.withAlpha(major ? 220 : 120));
    }
    if (trackWidth > 0)
        picture.arc(centre, trackRadius, angleOf(0), angleOf(1), trackWidth + 1, kWell);

    picture.disc(centre, bodyRadius + 0.8, kWell);
    picture.disc(centre, bodyRadius, {{92, 96, 118}, {24, 25, 34}});
    picture.ring(centre, bodyRadius - 0.5, 1, {kWhite.withAlpha(60), kWhite.withAlpha(0)});
    picture.disc(centre, capRadius + 0.6, {kBlack.withAlpha(50), kBlack.withAlpha(130)});
    picture.disc(centre, capRadius, {{72, 76, 96}, {42, 44, 58}});
    picture.glow(centre.movedBy(-capRadius * 0.15, -capRadius * 0.35), 0, capRadius * 0.62, kWhite.withAlpha(12));
    picture.ring(centre, capRadius - 0.5, 1, {kWhite.withAlpha(70), kWhite.withAlpha(6)});
}

void Dial::paintFrame(Picture& picture, double position, Color accent) const {
    const Spot centre = centreOf(picture.bounds());
    const double angle = angleOf(position);

    if (trackWidth > 0) {
        // The hundredth of a degree keeps the arc from having no length when the knob rests at its
        // start.
        const double from = angleOf(litFromCentre ? 0.5 : 0) - 0.01;
        picture.arc(centre, trackRadius, from, angle, trackWidth + 2, accent.withAlpha(36));
        picture.arc(centre, trackRadius, from, angle, trackWidth - 0.4, accent);
    }
    // Ridge 0 would lie under the pointer, so counting starts at 1.
    for (int ridge = 1; ridge < gripRidges; ++ridge) {
        const double at = angle + ridge * 360.0 / gripRidges;
        picture.line(centre.around(capRadius + 2.8, at), centre.around(bodyRadius - 2.2, at), 1.4,
                     kBlack.withAlpha(80));
    }

    const Spot root = centre.around(pointerStart, angle);
    const Spot tip = centre.around(bodyRadius - pointerWidth * 0.8, angle);
    picture.line(root, tip, pointerWidth + 1.6, kBlack.withAlpha(110));
    // Without a track there is no lit arc to show the accent, so the pointer carries it.
    picture.line(root, tip, pointerWidth, trackWidth > 0 ? kPointer : accent.towards(kWhite, 0.4));
}

}  // namespace Painter
