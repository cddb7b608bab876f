/*
 * Paints the bitmaps of one plug-in's editor and saves each as a PNG. paintArtwork pairs each film
 * strip, which gives file name, frame size and frame count, with a function that paints one frame.
 * The small factories above it build those functions from a look, a label or a row of LEDs. Unlit
 * parts are painted elsewhere, into the background; the LED bitmaps here hold the lit state.
 */
#include "painter/Artwork.h"

#include "editor/FrameLayout.h"
#include "painter/Background.h"
#include "painter/Dial.h"
#include "painter/Lights.h"
#include "painter/Surfaces.h"

#include <functional>

namespace Painter {
namespace {

using namespace Layout;

/// Paints one frame; `position` runs from 0 in the first frame to 1 in the last.
using FramePainter = std::function<void(Picture&, double position)>;

struct Bitmap {
    FilmStrip strip;
    FramePainter paint;
};

// Keeps a reference to the look, so the Dial must outlive the returned function; the colour is
// copied.
FramePainter dial(const Dial& look, Color accent) {
    return [&look, accent](Picture& picture, double position) { look.paintFrame(picture, position, accent); };
}

// Any position above 0 counts as on. The face, colour and size are copied into the function, and
// `&light` points at that copy; `text` is kept as a pointer and must stay valid.
FramePainter button(Rect face, const char* text, Color light, int letterSize = 9) {
    return
        [=](Picture& picture, double on) { paintButton(picture, face, text, on > 0 ? &light : nullptr, letterSize); };
}

// The empty Point puts the lights in the corner of their own bitmap, which holds nothing else.
FramePainter lit(void (*paintLights)(Picture&, Point, Light)) {
    return [paintLights](Picture& picture, double) { paintLights(picture, {}, Light::On); };
}

Bitmap litRow(const LedRow& row) {
    return {{row.name, row.size, 1}, [&row](Picture& picture, double) { paintLedRow(picture, {}, row, Light::On); }};
}

FramePainter arrow(double degrees) {
    return [degrees](Picture& picture, double pressed) {
        const Spot centre = centreOf(picture.bounds());
        // A triangle whose tip lies in the direction `degrees`, with the other two corners 125
        // degrees to either side and a little further out.
        picture.polygon(
            {centre.around(3.4, degrees), centre.around(4.8, degrees + 125), centre.around(4.8, degrees - 125)},
            pressed > 0 ? kAmber : kGrey);
    };
}

void paintGear(Picture& picture, double on) {
    constexpr int kTeeth = 8;
    const Spot centre = centreOf(picture.bounds());
    const Color color = on > 0 ? kAmber : kGrey;
    picture.ring(centre, 5.4, 4, color);
    // The teeth stand 45 degrees apart. Each narrows from 42 degrees at radius 6 to 18 degrees at
    // radius 10, which leaves small gaps between their feet.
    for (int tooth = 0; tooth < kTeeth; ++tooth) {
        const double angle = tooth * 360.0 / kTeeth;
        picture.polygon({centre.around(6, angle - 21), centre.around(10, angle - 9), centre.around(10, angle + 9),
                         centre.around(6, angle + 21)},
                        color);
    }
}

void paintSwitch(Picture& picture, double on) {
    const Rect face = picture.bounds().inset(kSwitchLampInset);
    // The glow comes first, so that the button's face covers its middle.
    if (on > 0)
        picture.glow(centreOf(face), 4, 13, kAmber.withAlpha(70));
    paintButton(picture, face, "", on > 0 ? &kAmber : nullptr);
    if (on == 0)
        picture.box(face.inset(5), 1, kAmber.towards(kBlack, 0.62));
}

/// A needle across the LEDs, with a grip below them.
void paintSliderHandle(Picture& picture, double) {
    const Spot top{centreOf(picture.bounds()).x, 0};
    // A five-sided shape with its tip on the centre line, widening at 45 degrees. With 6, 14.4 and
    // 29 the tip is at 14.4, the shoulders at 20.4 and the foot at 29.
    const auto grip = [top](double halfWidth, double from, double to) {
        return std::vector{top.movedBy(0, from), top.movedBy(halfWidth, from + halfWidth), top.movedBy(halfWidth, to),
                           top.movedBy(-halfWidth, to), top.movedBy(-halfWidth, from + halfWidth)};
    };
    // The needle and grip are drawn twice: first larger in translucent black, which is left
    // showing as a dark edge, then in their own colours.
    picture.line(top, top.movedBy(0, 16), 4, kBlack.withAlpha(200));
    picture.polygon(grip(7, 13, 30), kBlack.withAlpha(200));
    picture.line(top, top.movedBy(0, 16), 2, kPointer);
    picture.polygon(grip(6, 14.4, 29), {kPointer, kGrey.towards(kBlack, 0.2)});
    for (const double x : {-2.5, 2.5})
        picture.line(top.movedBy(x, 22), top.movedBy(x, 26), 1, kChassis.withAlpha(150));
}

// Turns a rectangle in window coordinates into one within the bitmap that covers `view`: a face at
// x 110 in a view that starts at 100 lies at 10.
Rect faceWithin(Rect face, Rect view) {
    return face.movedBy(-view.left, -view.top);
}

}  // namespace

void paintArtwork(const Subject& subject, const std::string& folder) {
    const Color accent = accentOf(subject.panel.family);
    const Bitmap bitmaps[] = {
        {{kBackgroundName, kWindow, 1}, [&](Picture& picture, double) { paintBackground(picture, subject); }},
        {kSysPage, [&](Picture& picture, double) { paintSystemPage(picture, subject); }},
        {kNormalDial, dial(kNormalDialLook, accent)},
        {kBigDial, dial(kBigDialLook, accent)},
        {kMiniDial, dial(kMiniDialLook, accent)},
        {kGainDial, dial(kGainDialLook, accent)},
        {kBypassButton, button(faceWithin(kBypassFace, kBypassRect), "Bypass", kAmber)},
        {kLimiterButton, button(faceWithin(kLimiterFace, kLimiterRect), "Limit", kAmber)},
        {kUpdateButton, button({10, 15, 63, 39}, "Update", kAmber)},
        {kSupportButton, button({3, 15, 66, 39}, "Support", kAmber)},
        {kSoloButton, button({2, 1, 25, 19}, "S", kAmber, 11)},
        {kMuteButton, button({2, 1, 25, 19}, "M", kAlarm, 11)},
        {kOnOffButton, paintSwitch},
        {kSliderHandle, paintSliderHandle},
        {kGearButton, paintGear},
        {kPreviousArrow, arrow(-90)},
        {kNextArrow, arrow(90)},
        {kMenuArrow, arrow(180)},
        {kLeftMeterLeds, lit(paintLevelColumn)},
        {kRightMeterLeds, lit(paintLevelColumn)},
        {kLimiterMeterLeds, lit(paintLimiterColumn)},
        {kClipLamp, lit(paintClipLamp)},
        litRow(kSliderLeds),
        litRow(kReductionLeds),
        litRow(kThresholdLeds),
    };

    for (const auto& [strip, paint] : bitmaps) {
        // One picture holds all the frames of a strip; selectFrame decides where the next painting
        // goes.
        Picture picture(strip.frame, strip.frameCount);
        for (int frame = 0; frame < strip.frameCount; ++frame) {
            picture.selectFrame(frame);
            // Frame 0 is handled apart because a strip of one frame would divide by 0. Five frames
            // get 0, 0.25, 0.5, 0.75 and 1; a strip of two gets 0 and 1, the off and on of the
            // buttons.
            paint(picture, frame == 0 ? 0 : frame / (strip.frameCount - 1.0));
        }
        picture.savePng(folder + "/" + strip.name);
    }
}

}  // namespace Painter
