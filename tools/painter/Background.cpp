/*
 * Paints the still parts of the editor: the main background and the system page. paintBackground
 * lays down chassis, plates, halo and bars, adds grain, and then puts wells, lettering and unlit
 * lights on top, so the order of the calls is the order of the layers. The panel's items are
 * painted from their layout rectangles, one case for each kind. Dials get only their base here and
 * LEDs only their unlit state, since the frames that move or light up are separate bitmaps.
 */
#include "painter/Background.h"

#include "editor/FrameLayout.h"
#include "painter/Dial.h"
#include "painter/Lights.h"
#include "painter/Surfaces.h"

#include <algorithm>

namespace Painter {
namespace {

using namespace Layout;

// The three plates share their top and bottom, which follow the heights of the bars; only the
// horizontal edges are fixed numbers.
constexpr int kPlateTop = kTopBarHeight + 5;
constexpr int kPlateBottom = kWindow.height - kBottomBarHeight - 4;
constexpr Rect kInputPlate{6, kPlateTop, 111, kPlateBottom};
constexpr Rect kEffectPlate{116, kPlateTop, 584, kPlateBottom};
constexpr Rect kOutputPlate{589, kPlateTop, 694, kPlateBottom};

/// The maker's name leads every plug-in's name.
constexpr std::string_view kBrand = "YOX";

Point originOf(Rect rect) {
    return {rect.left, rect.top};
}

std::string effectName(const Subject& subject) {
    const std::string_view name = subject.name;
    // Drops the brand and the one character after it, so "YOX Delay" becomes "DELAY". A name that
    // starts with the brand must therefore go on after it, as substr throws beyond the end. Other
    // names are kept whole.
    return capitals(name.starts_with(kBrand) ? name.substr(kBrand.size() + 1) : name);
}

void paintBars(Picture& picture, Color accent) {
    const Paint metal{{40, 42, 55}, {27, 28, 38}};
    const int bottomBar = kWindow.height - kBottomBarHeight;
    picture.box({0, 0, kWindow.width, kTopBarHeight}, 0, metal);
    picture.box({0, kTopBarHeight - 2, kWindow.width, kTopBarHeight}, 0, accent.towards(kBlack, 0.12));
    picture.box({0, bottomBar, kWindow.width, kWindow.height}, 0, metal);
    picture.box({0, bottomBar, kWindow.width, bottomBar + 1}, 0, kWhite.withAlpha(20));
}

void paintTopBar(Picture& picture, const Subject& subject, Color accent) {
    paintWell(picture, kPresetBrowserRect);
    picture.box({kPresetNameRect.right, kPresetNameRect.top + 3, kPresetNameRect.right + 1, kPresetNameRect.bottom - 3},
                0, kGrey.withAlpha(50));
    picture.text("PRESET", {kPresetNameRect.left + 2.0, 7}, TextAlignX::Left, {7, kGrey, 1});

    // Without an output limiter the space stays bare metal: neither well, LEDs nor caption are
    // painted.
    if (subject.hasOutputLimiter) {
        const Rect well{kLimiterMeterRect.left + 1, kLimiterFace.top, kLimiterMeterRect.right - 1, kLimiterFace.bottom};
        paintWell(picture, well, 2);
        paintLimiterColumn(picture, originOf(kLimiterMeterRect), Light::Off);
        paintCaption(picture, "GR", well, Side::Right, kSmallCaption);
    }

    const Spot end{kWindow.width - 13.0, kTopBarHeight / 2.0 - 1};
    // The title is set from the right: the effect's name first, whose measured width then tells
    // where the brand has to end, 8 pixels before it.
    const double width = picture.text(effectName(subject), end, TextAlignX::Right, {17, accent, 1});
    picture.text(kBrand, end.movedBy(-width - 8, 0), TextAlignX::Right, {17, kPointer, 1});
}

void paintBottomBar(Picture& picture, const Subject& subject) {
    const double middle = centreOf(kReadoutRect).y;
    paintWell(picture, kReadoutRect);
    picture.text(subject.panel.description, {13, middle}, TextAlignX::Left, {11, kGrey, 0, false});
    picture.text("SYSTEM", {double(kGearRect.left), middle}, TextAlignX::Right, kSmallCaption);
}

/// Cooling slots, which give the empty foot of a side plate some weight.
void paintVents(Picture& picture, int centreX) {
    // Six slots, the first 58 above the plate's bottom edge and the last 18 above it.
    for (int top = kPlateBottom - 58; top < kPlateBottom - 14; top += 8)
        paintWell(picture, {centreX - 27, top, centreX + 27, top + 3}, 1.5);
}

// Used for both side plates. `scaleSide` is the side of the meter on which the decibel marks
// stand, and with it the way they are aligned.
void paintGainStage(Picture& picture, const GainStage& stage, Side scaleSide) {
    const Rect meter = stage.meter;
    const Rect well{meter.left, meter.top - 1, meter.right, meter.bottom - 2};
    paintWell(picture, well);
    paintCaption(picture, stage.caption, well.inset(-2), Side::Above);
    paintLevelColumn(picture, originOf(meter), Light::Off);
    // Placed so that the right edge of this column meets the right edge of the meter.
    paintLevelColumn(picture, {meter.right - kRightMeterLeds.frame.width, meter.top}, Light::Off);

    for (const int decibels : {6, 0, -12, -24, -36, -48}) {
        const bool right = scaleSide == Side::Right;
        const Spot at{right ? meter.right + 4.0 : meter.left - 4.0, meter.top + levelMarkHeight(decibels)};
        // Only positive levels need a sign added: 6 becomes "+6", 0 stays "0", and negative
        // numbers bring their own.
        picture.text((decibels > 0 ? "+" : "") + std::to_string(decibels), at,
                     right ? TextAlignX::Left : TextAlignX::Right, kScaleMark);
    }

    const Spot centre = centreOf(stage.knob);
    kGainDialLook.paintBase(picture, centre);
    // The well is centred on the knob and not on the value's own rectangle, of which only top and
    // bottom are used.
    paintWell(picture, {int(centre.x) - 23, stage.value.top, int(centre.x) + 23, stage.value.bottom + 1}, 6);
    paintCaption(picture, "Gain", stage.knob.inset(6), Side::Below);
    paintVents(picture, int(centre.x));
}

/// A line from a knob to its value field; both are painted over its ends.
void paintTie(Picture& picture, const Item& item) {
    const Spot knob = centreOf(item.rect);
    const Spot field = centreOf(item.field);
    // The line aims straight down from the knob but ends at least 4 pixels inside the field. With
    // the knob at x 50 and a field from 60 to 100 it ends at 64. The field must be at least 8
    // wide, as clamp needs its bounds in order.
    const double entry = std::clamp(knob.x, item.field.left + 4.0, item.field.right - 4.0);
    picture.line(knob, {entry, field.y}, 1, kGrey.withAlpha(70));
}

/// Paints a knob and answers the rectangle that its caption keeps clear of.
Rect paintDial(Picture& picture, const Dial& dial, Rect rect) {
    dial.paintBase(picture, centreOf(rect));
    // Shrinks the rectangle to what the dial really covers, so that the caption sits close to it:
    // 60 wide with a reach of 25 is inset by 5.
    Rect reach = rect.inset(int(rect.width() / 2.0 - dial.reach()));
    if (dial.scaleMarks > 0)
        reach.bottom = rect.bottom;  // the scale is open at the bottom
    return reach;
}

void paintScale(Picture& picture, const Item& item) {
    for (std::size_t mark = 0; mark < item.texts.size(); ++mark) {
        // Spreads the texts evenly from the left edge to the right one: five texts over a width of
        // 100 stand at 0, 25, 50, 75 and 100. It takes at least two, as the spacing divides by
        // their number less one.
        const double x = item.rect.left + item.rect.width() * double(mark) / double(item.texts.size() - 1);
        picture.text(item.texts[mark], {x, double(item.rect.top)}, TextAlignX::Center, kScaleMark);
    }
}

void paintLedTrack(Picture& picture, Rect rect, const LedRow& leds) {
    // The compact rows have wide margins, in which their neighbours lie.
    const int spare = std::max(0, std::min(leds.leftMargin, leds.rightMargin) - 3);
    paintWell(picture, {rect.left + spare, rect.top, rect.left + leds.leftMargin + leds.segmentCount() * leds.pitch + 2,
                        rect.bottom});
    paintLedRow(picture, originOf(rect), leds, Light::Off);
}

/// Wider than its field, which the longest values fill, and centred on the digits, which sit low in it.
void paintValueWell(Picture& picture, Rect field) {
    paintWell(picture, {field.left - 2, field.top, field.right + 2, field.bottom + 2});
}

// Items are painted in the order of the panel's list, each over the ones before it.
void paintItem(Picture& picture, const Item& item, Color accent) {
    const auto caption = [&](Rect beside, const Lettering& style) {
        paintCaption(picture, item.caption, beside, item.side, style);
    };

    switch (item.kind) {
    case Kind::Knob:
        // The order counts: the line first, then the field and the knob over its ends. The caption
        // comes last, as it needs the rectangle that paintDial answers.
        paintTie(picture, item);
        paintValueWell(picture, item.field);
        caption(paintDial(picture, kNormalDialLook, item.rect), kCaption);
        break;
    case Kind::BigKnob:
        paintDial(picture, kBigDialLook, item.rect);
        paintValueWell(picture, item.field);
        // The caption stands on the knob itself. Up to four characters get size 13, longer ones
        // size 10.
        picture.text(capitals(item.caption), centreOf(item.rect), TextAlignX::Center,
                     {std::string_view(item.caption).size() > 4 ? 10 : 13, kPointer.withAlpha(215), 0.8});
        break;
    case Kind::MiniKnob:
        caption(paintDial(picture, kMiniDialLook, item.rect), kSmallCaption);
        break;
    case Kind::Field:
    case Kind::Menu:
        paintValueWell(picture, item.rect);
        if (item.kind == Kind::Menu) {  // the corner tells a menu from a value
            const Spot corner{item.rect.right + 1.0, item.rect.bottom + 1.0};
            picture.polygon({corner, corner.movedBy(-5, 0), corner.movedBy(0, -5)}, accent);
        }
        caption(item.rect, kSmallCaption);
        break;
    case Kind::Switch:
        // Only the caption is painted, because the switch's face is in its own bitmap. The inset
        // is the one that paintSwitch uses, so the caption lines up with the visible face.
        caption(item.rect.inset(kSwitchLampInset), kSmallCaption);
        break;
    case Kind::RangeSlider:
        // The LEDs of a range slider lie in its `field`, while those of an LED track fill its
        // `rect`. Both kinds must have `leds` set, as it is dereferenced unchecked.
        paintLedTrack(picture, item.field, *item.leds);
        caption(item.field, kCaption);
        break;
    case Kind::Display:
        paintWell(picture, item.rect.inset(-2));
        caption(item.rect.inset(-2), kSmallCaption);
        break;
    case Kind::LedTrack:
        paintLedTrack(picture, item.rect, *item.leds);
        // Compares addresses, not contents: only an item that points at kSliderLeds itself gets
        // the large lettering.
        caption(item.rect, item.leds == &kSliderLeds ? kCaption : kSmallCaption);
        break;
    case Kind::Lamp:
        paintClipLamp(picture, originOf(item.rect), Light::Off);
        caption(item.rect, kSmallCaption);
        break;
    case Kind::Button:
        paintButton(picture, item.rect, item.caption);
        break;
    case Kind::Group:
        // This darkens whatever is already there, so a group has to come before its members in the
        // panel's list.
        picture.box(item.rect, 5, kBlack.withAlpha(46));
        picture.outline(item.rect, 5, accent.withAlpha(60));
        break;
    case Kind::Rule:
        picture.line({item.rect.left + 0.5, item.rect.top + 0.5}, {item.rect.right + 0.5, item.rect.bottom - 0.5}, 1,
                     accent.withAlpha(110));
        break;
    case Kind::Scale:
        paintScale(picture, item);
        break;
    case Kind::Label:
        caption(item.rect, kSmallCaption);
        break;
    }
}

/// A faint light in the accent colour behind the main knob.
void paintHalo(Picture& picture, const Panel& panel, Color accent) {
    for (const Item& item : panel.items)
        if (item.kind == Kind::BigKnob)
            picture.glow(centreOf(item.rect), 10, std::min(165.0, centreOf(item.rect).y - kPlateTop + 20),
                         accent.withAlpha(26));
}

/// Engraves the effect's name into the foot of its plate, where the controls leave that free.
void paintEngraving(Picture& picture, const Subject& subject, Color accent) {
    constexpr int kFootHeight = 70;
    // One item that reaches into the lowest 70 pixels of the plate is enough to leave the
    // engraving out.
    if (std::ranges::any_of(subject.panel.items,
                            [](const Item& item) { return item.rect.bottom > kPlateBottom - kFootHeight; }))
        return;
    const Spot centre{centreOf(kEffectPlate).x, kPlateBottom - 34.0};
    const std::string name = effectName(subject);
    // The same name in dark, one pixel higher, shows above the coloured letters and makes them
    // look cut into the plate.
    picture.text(name, centre.movedBy(0, -1), TextAlignX::Center, {20, kBlack.withAlpha(150), 7});
    const double width = picture.text(name, centre, TextAlignX::Center, {20, accent.towards(kPanelBottom, 0.68), 7});
    const int y = int(centre.y);
    // A groove on each side of the name, from 26 pixels inside the plate's edge to 20 pixels short
    // of the letters, so a longer name gets shorter grooves.
    paintWell(picture, {kEffectPlate.left + 26, y - 2, int(centre.x - width / 2) - 20, y + 1}, 1.5);
    paintWell(picture, {int(centre.x + width / 2) + 20, y - 2, kEffectPlate.right - 26, y + 1}, 1.5);
}

}  // namespace

void paintBackground(Picture& picture, const Subject& subject) {
    const Color accent = accentOf(subject.panel.family);
    picture.box(picture.bounds(), 0, kChassis);
    for (const Rect plate : {kInputPlate, kEffectPlate, kOutputPlate})
        paintPlate(picture, plate);
    // Painted before the bars, which cover any light that reaches up into them.
    paintHalo(picture, subject.panel, accent);
    paintBars(picture, accent);
    // The grain roughens only what is painted so far; wells, lettering and controls come later and
    // stay smooth.
    picture.addGrain();

    paintTopBar(picture, subject, accent);
    paintBottomBar(picture, subject);
    paintGainStage(picture, kInputStage, Side::Right);
    paintGainStage(picture, kOutputStage, Side::Left);
    paintEngraving(picture, subject, accent);
    for (const Item& item : subject.panel.items)
        paintItem(picture, item, accent);
}

void paintSystemPage(Picture& picture, const Subject& subject) {
    const Color accent = accentOf(subject.panel.family);
    picture.box(picture.bounds(), 0, kChassis);
    // The page's picture begins below the top bar, so the plate's window coordinates move up by
    // that bar's height. One plate spans the width that three take on the main background.
    paintPlate(picture, Rect{kInputPlate.left, kPlateTop, kOutputPlate.right, kPlateBottom}.movedBy(0, -kTopBarHeight));
    picture.addGrain();

    const Rect folder = kPresetFolderRect;
    picture.text("SYSTEM", {double(folder.right), 24}, TextAlignX::Right, {13, accent, 1});
    paintWell(picture, {folder.left, folder.top + 14, folder.right, folder.top + 28}, 1);
    // Starts above the credits and ends below them but takes its sides from the folder field, so
    // that both wells line up.
    paintWell(picture, {folder.left, kCreditsRect.top - 8, folder.right, kCreditsRect.bottom + 4}, 5);
    picture.text(kBrand, {kWindow.width / 2.0, kCreditsRect.bottom + 44.0}, TextAlignX::Center,
                 {34, kGrey.withAlpha(46), 4});
}

}  // namespace Painter
