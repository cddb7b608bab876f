/*
 * Shows the bands as handles and rings above a grid and two response curves, and turns mouse and
 * wheel input into parameter edits. The parameters hold the values: handles are placed straight
 * from them, while a change reported to `parameterChanged` is copied into the curves and marks
 * their bitmap stale for the next `draw`. A press opens a gesture, whose edits begin in
 * `beginGesture` and end in `onMouseUp`. Hover is kept apart from the gesture and decides the
 * highlight, the value block and the readout.
 */
#include "effects/equalizer/editor/CEQDisplay.h"

#include "editor/Palette.h"
#include "effects/equalizer/editor/EqGrid.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"
#include "gui/CDrawContext.h"

#include <cmath>

namespace Moxel {
namespace {

using namespace Eq;

// In pixels.
constexpr double kHandleRadius = 5.0;
// Larger than the handle's radius, but measured as a circle inside its box, so it only cuts off
// the corners.
constexpr double kHandleReach = 6.0;
constexpr double kRingRadius = 8.0;
constexpr double kRingReach = 14.0;
constexpr double kZeroGainSnap = 2.0;
constexpr double kValueLineHeight = 12.0;
// 55 wide and 50 high, which is just what the three lines of `drawValues` take up.
constexpr CRect kValueBlock{10.0, -19.0, 65.0, 31.0};  // from the centre of the handle

// The arc runs from 125 to 415 degrees, that is 55, and leaves a gap of 70 degrees centred on 90.
constexpr float kRingStartDegrees = 125.0f;
constexpr float kRingSweepDegrees = 290.0f;

// In normalized Q: 200 pixels of dragging cover the whole range, as do 20 wheel steps, or 200 fine
// ones.
constexpr float kQPerPixel = 0.005f;
constexpr float kQPerNotch = 0.05f;
constexpr float kFineQPerNotch = 0.005f;

CRect boxAround(const CPoint& centre, double radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

// The point must lie in the box and also in the circle, which is measured from the centre without
// its fraction. For a handle at (100.5, 50.5), the point (105, 50) is 5 away and hits, while (105,
// 55) is inside the box but 7.07 away and misses.
bool hits(const CPoint& where, const CPoint& centre, double boxRadius, double reach) {
    return boxAround(centre, boxRadius).pointInside(where) &&
           std::hypot(where.x - std::trunc(centre.x), where.y - std::trunc(centre.y)) <= reach;
}

}  // namespace

CEQDisplay::CEQDisplay(const CInfo& info) : CControl(info.size), bands(info.bands) {
    for (Moxel_EQPlot* plot : {&curve, &modulatedCurve}) {
        plot->setRange(kEqRangeDb);
        plot->setMinFrequency(kEqAxis.minHz);
        plot->setMaxFrequency(kEqAxis.maxHz);
        plot->setClosed(false);
    }
    curve.gradientFill = true;
    setWheelIncrement(kQPerNotch);
    setBandCount(info.bandCount);
}

// Hover, gesture and the painted bitmaps are not taken over. `setBandCount` makes the copy itself
// a follower of the parameters.
CEQDisplay::CEQDisplay(const CEQDisplay& other)
    : CControl(other), bands(other.bands), curve(other.curve), modulatedCurve(other.modulatedCurve) {
    setBandCount(other.bandCount);
}

// The bands

void CEQDisplay::setBandCount(int count) {
    // Must run before `bandCount` changes, since the old count tells which parameters are being
    // followed.
    for (int band = 0; band < bandCount; ++band)
        std::ranges::for_each(bands[band].parameters, [this](ParameterProperty* each) { unfollow(each); });

    // A band counts as present when its first parameter is set, and the count stops at the first
    // band without one: with bands 0 to 2 present, asking for 4 gives 3. The code below relies on
    // this and uses the parameters of the counted bands without a null check.
    const auto firstMissing = std::ranges::find(bands, nullptr, [](const Band& band) { return band.parameters[0]; });
    bandCount = std::clamp(count, 0, static_cast<int>(firstMissing - bands.begin()));
    curve.setFunctionCount(bandCount);
    modulatedCurve.setFunctionCount(bandCount);
    // The hovered band may be beyond the new count.
    hover = {};

    for (int band = 0; band < bandCount; ++band)
        std::ranges::for_each(bands[band].parameters, [this](ParameterProperty* each) { follow(each); });
    curvesStale = true;
    setDirty(true);
}

// The position of a parameter within its band is its `BandParameter`, so `parameters` must keep
// the order of that enum.
void CEQDisplay::parameterChanged(ParameterProperty* changed) {
    for (int band = 0; band < bandCount; ++band) {
        const auto& own = bands[band].parameters;
        if (const auto found = std::ranges::find(own, changed); found != own.end()) {
            applyToCurves(band, static_cast<BandParameter>(found - own.begin()));
            curvesStale = true;
            setDirty(true);
            return;
        }
    }
}

// Takes one parameter over into the plain curve and, with the modulation added, into the other. A
// null amount counts as no modulation.
void CEQDisplay::applyToCurves(int band, BandParameter which) {
    const ParameterProperty& source = *parameterOf(band, which);
    const float* amount = bands[band].modulationAmounts[which];
    const float plain = source.getValue();
    const float modulated = source.getModulatedValue(amount ? *amount : 0.0f);
    switch (which) {
    case kFrequency:
        curve.setFrequency(band, plain);
        modulatedCurve.setFrequency(band, modulated);
        break;
    case kGain:
        curve.setGain(band, plain);
        modulatedCurve.setGain(band, modulated);
        break;
    case kQ:
        // Both curves need the mapped width, not the raw parameter: a Q of 0.2 becomes 0.9.
        curve.setWidth(band, mapEqQ(plain));
        modulatedCurve.setWidth(band, mapEqQ(modulated));
        break;
    case kType:
        for (Moxel_EQPlot* plot : {&curve, &modulatedCurve})
            plot->setType(band, static_cast<EqBandType>(source.getIntValue()));
        break;
    case kEnable:
        curve.setFunctionEnabled(band, source.getBoolValue());
        break;
    }
}

// Negates the gain of each band and leaves the rest alone. The gain range is symmetric, -15 to 15,
// so a negated value stays within it.
void CEQDisplay::flip() {
    for (int band = 0; band < bandCount; ++band) {
        ParameterProperty& gain = *parameterOf(band, kGain);
        gain.setValue(0.0f - gain.getValue());  // a plain minus would make 0 read "-0.00"
    }
}

// The Enable switches are left as they are.
void CEQDisplay::resetBands() {
    for (int band = 0; band < bandCount; ++band) {
        for (BandParameter which : {kFrequency, kGain, kQ, kType})
            parameterOf(band, which)->resetToDefault();
    }
}

// A handle yields frequency and gain, a ring Q and null, and no part two nulls. Callers that loop
// over the pair pass the nulls on to `beginEditFor` and `endEditFor`.
std::array<ParameterProperty*, 2> CEQDisplay::parametersOf(const Target& target) const {
    if (target.part == Part::Handle)
        return {parameterOf(target.band, kFrequency), parameterOf(target.band, kGain)};
    return {target.part == Part::Ring ? parameterOf(target.band, kQ) : nullptr, nullptr};
}

// What is under the mouse

CPoint CEQDisplay::handleCentre(int band) const {
    // Positions include the display's own offset, like the mouse positions they are compared with.
    // In a display 200 high, a gain of half `kEqRangeDb` gives a drop of -50, and the half pixel
    // outwards puts the handle 50.5 above the middle. A gain of 0 lands 0.5 above it.
    const float x = kEqAxis.positionOf(parameterOf(band, kFrequency)->getValue(), static_cast<float>(size.getWidth()));
    const double drop = -parameterOf(band, kGain)->getValue() / kEqRangeDb * size.getHeight() / 2.0;
    return {size.left + x, size.getCenter().y + drop + (drop > 0.0 ? 0.5 : -0.5)};
}

// The handle is tested first because the ring's area covers it too. The ring reacts up to 14
// pixels out, though it is drawn at 8.
CEQDisplay::Part CEQDisplay::partAt(int band, const CPoint& where) const {
    const CPoint centre = handleCentre(band);
    if (hits(where, centre, kHandleRadius, kHandleReach))
        return Part::Handle;
    return hits(where, centre, kRingReach, kRingReach) ? Part::Ring : Part::None;
}

void CEQDisplay::updateHover(const CPoint& where, CButtonState buttons) {
    if (buttons != 0)
        return setHover(hover);  // a drag keeps its band
    Target topmost;
    // The last hit wins, because `draw` paints the bands in ascending order and a later one lies
    // on top.
    for (int band = 0; band < bandCount; ++band) {
        if (const Part part = partAt(band, where); part != Part::None)
            topmost = {band, part};
    }
    setHover(topmost);
}

void CEQDisplay::setHover(const Target& target) {
    hover = target;
    updateValueReadout();
    setDirty(true);
}

void CEQDisplay::updateValueReadout() {
    // Room for the texts of two parameters. With nothing hovered the text stays empty, which
    // replaces the former readout.
    char text[2 * kParameterTextSize] = "";
    if (const auto [first, second] = parametersOf(hover); first)
        formatParameterPairText(first, second, text);
    showReadout(text);
}

// The mouse

CMouseEventResult CEQDisplay::onMouseDown(const CPoint& where, CButtonState buttons) {
    for (int band = 0; band < bandCount; ++band) {
        const Part part = partAt(band, where);
        if (part == Part::Handle && (buttons & (kMiddleButton | kControlKey))) {
            // `dragging` stays false, so moving the mouse afterwards does not undo the reset. The
            // edits opened here end in `onMouseUp`.
            beginGesture({band, part}, where);
            parameterOf(band, kGain)->resetToDefault();
            performEditFor(parameterOf(band, kGain));
            updateValueReadout();
            return kMouseHandled;
        }
        if (part != Part::None && (buttons & kLeftButton)) {
            beginGesture({band, part}, where);
            gesture.dragging = true;
            return onMouseMoved(where, buttons);
        }
    }
    return kMouseNotHandled;
}

// Records where the press began before any value changes: `dragOffset` and `startQ` are what the
// drag functions calculate from.
void CEQDisplay::beginGesture(const Target& target, const CPoint& where) {
    gesture = {.target = target,
               .downPosition = where,
               .lastPosition = where,
               .dragOffset = where - handleCentre(target.band),
               .startQ = parameterOf(target.band, kQ)->getNormalizedValue()};
    setHover(target);
    for (ParameterProperty* edited : parametersOf(target))
        beginEditFor(edited);
}

CMouseEventResult CEQDisplay::onMouseMoved(const CPoint& where, CButtonState buttons) {
    if (gesture.dragging && (buttons & kLeftButton))
        gesture.target.part == Part::Handle ? dragHandle(where) : dragRing(where);
    updateHover(where, buttons);
    return kMouseHandled;
}

void CEQDisplay::dragHandle(const CPoint& where) {
    const double halfHeight = size.getHeight() / 2.0;
    CPoint mouse = where - size.getTopLeft();
    mouse.y += mouse.y > halfHeight ? -0.5 : 0.5;  // handles are drawn half a pixel further out
    // Subtracting the offset within the handle keeps it from jumping its centre to the mouse when
    // grabbed off centre.
    const CPoint centre = mouse - gesture.dragOffset;
    if (std::exchange(gesture.lastPosition, centre) == centre)
        return;

    // Both terms are whole numbers, so the gain moves in steps of one pixel, while the frequency
    // follows the unrounded x.
    const double row = std::trunc(centre.y - gesture.downPosition.y) + std::trunc(gesture.downPosition.y);
    const double rise = halfHeight - row;
    const auto [frequency, gain] = parametersOf(gesture.target);
    frequency->setValue(kEqAxis.frequencyAt(static_cast<float>(centre.x), static_cast<float>(size.getWidth())));
    // With a half height of 100, row 99 is 1 pixel from the middle and snaps to 0, while row 98
    // gives 2 percent of `kEqRangeDb`.
    gain->setValue(std::abs(rise) < kZeroGainSnap ? 0.0f : static_cast<float>(rise * kEqRangeDb / halfHeight));
    performEditFor(frequency);
    performEditFor(gain);
}

void CEQDisplay::dragRing(const CPoint& where) {
    // On the call that comes from `onMouseDown` the two positions are still equal, so a mere click
    // on the ring leaves Q alone.
    if (std::exchange(gesture.lastPosition, where) == where)
        return;
    ParameterProperty* q = parameterOf(gesture.target.band, kQ);
    // Reckoned from the start of the drag, not from the last move, so the truncated fractions do
    // not add up. Starting at 0.2, 40 pixels upwards give 0.4.
    q->setNormalizedValue(gesture.startQ +
                          static_cast<float>(std::trunc(gesture.downPosition.y - where.y)) * kQPerPixel);
    performEditFor(q);
}

CMouseEventResult CEQDisplay::onMouseUp(const CPoint& where, CButtonState) {
    // The gesture is cleared before its edits are ended. Without a gesture, both entries are null.
    for (ParameterProperty* edited : parametersOf(std::exchange(gesture, {}).target))
        endEditFor(edited);
    if (!size.pointInside(where))
        setHover({});
    return kMouseNotHandled;
}

CMouseEventResult CEQDisplay::onMouseExited(const CPoint&, CButtonState) {
    // A gesture keeps its highlight outside the display; `onMouseUp` removes it if the button is
    // released there.
    if (gesture.target.part == Part::None)
        setHover({});
    return kMouseHandled;
}

bool CEQDisplay::onWheel(const CPoint& where, float distance, CButtonState buttons) {
    if (!wheelEnabled || !mouseEnabled || !hitTest(where, buttons))
        return false;
    // The wheel changes Q over the handle as well as over the ring.
    for (int band = 0; band < bandCount; ++band) {
        if (partAt(band, where) == Part::None)
            continue;
        ParameterProperty* q = parameterOf(band, kQ);
        // A ring gesture already has an edit of Q open. Opening another here, and ending it, would
        // break the pairing with `onMouseUp`.
        const bool partOfGesture = gesture.target == Target{band, Part::Ring};
        if (!partOfGesture)
            beginEditFor(q);
        q->setNormalizedValue(q->getNormalizedValue() +
                              distance * (buttons & kShiftKey ? kFineQPerNotch : wheelIncrement));
        performEditFor(q);
        if (!partOfGesture)
            endEditFor(q);
        updateHover(where, buttons);
        return true;
    }
    return false;
}

// Drawing

void CEQDisplay::draw(CDrawContext* context) {
    if (!grid.isLoaded())
        paintEqGrid(grid, static_cast<int>(size.getWidth()), static_cast<int>(size.getHeight()));
    grid.draw(context, size);
    // The curves change only with the bands: the spectrum moves beneath them, but they are laid out once.
    const int width = static_cast<int>(size.getWidth()), height = static_cast<int>(size.getHeight());
    if (curvesStale || static_cast<int>(curves.getWidth()) != width || static_cast<int>(curves.getHeight()) != height)
        paintCurves(width, height);
    curves.draw(context, size);
    for (int band = 0; band < bandCount; ++band)
        drawBand(*context, band);
    if (hover.part != Part::None)
        drawValues(*context, hover.band);

    context->setFontColor(kTextAmberColor);
    context->setFillColor(kSlate120Color);
    context->setFrameColor(kSlate120Color);
    context->setLineWidth(0.5);
    context->setFont(defaultFont(), 9.0);
    setDirty(false);
}

void CEQDisplay::paintCurves(int width, int height) {
    curves.setSize(width, height);
    curvesStale = false;
    CDrawContext* context = curves.getDrawContext();
    if (!context)
        return;
    // The bitmap lies over the grid, so it must start out transparent; this also removes the
    // previous curves.
    context->fillAll({0, 0, 0, 0});
    // The bitmap has its origin at 0, 0; `draw` moves it to the display's place.
    drawCurves(*context, CRect::fromSize(0.0, 0.0, width, height));
}

void CEQDisplay::drawCurves(CDrawContext& context, const CRect& area) {
    context.setLineWidth(2.0);
    context.setFrameColor(kOliveColor.withAlpha(50));
    context.setFillColor(kOliveColor.withAlpha(12));
    // Drawn first and fainter, so that the plain curve stays readable on top.
    modulatedCurve.draw(&context, area);

    context.setFrameColor(kOliveColor);
    context.setFillColor(kOliveColor.withAlpha(50));
    curve.draw(&context, area);
}

void CEQDisplay::drawBand(CDrawContext& context, int band) const {
    const auto colorOf = [&](Part part) { return kSlate200Color.withAlpha(hover == Target{band, part} ? 255 : 128); };
    const CPoint centre = handleCentre(band);

    const CRect ring = boxAround(centre, kRingRadius);
    context.setFrameColor(colorOf(Part::Ring));
    context.setLineWidth(0.5);
    context.drawArc(ring, kRingStartDegrees, kRingSweepDegrees, kDrawStroked);
    context.setLineWidth(3.0);
    // The thick arc shows Q as a share of the thin one: 0.2 covers 58 of the 290 degrees.
    context.drawArc(ring, kRingStartDegrees, parameterOf(band, kQ)->getValue() * kRingSweepDegrees, kDrawStroked);

    const CRect handle = boxAround(centre, kHandleRadius);
    context.setFillColor(colorOf(Part::Handle));
    context.drawEllipse(handle, kDrawFilled);

    context.setFont(defaultFont(), 8.0);
    context.setFontColor(kTextAmberColor);
    // One handle height, 10 pixels, below the handle. Bands count from 0 in the code but from 1 on
    // screen.
    context.drawString(std::to_string(band + 1), handle.movedBy({0.0, handle.getHeight()}), true, TextAlign::Center);
}

void CEQDisplay::drawValues(CDrawContext& context, int band) const {
    const CPoint centre = handleCentre(band);
    // The middle of a pixel, so that a line of width 1 fills one row or column instead of
    // straddling two.
    const CPoint pixel{std::floor(centre.x) + 0.5, std::floor(centre.y) + 0.5};
    context.setLineWidth(1.0);
    context.setFrameColor(kSlate60Color);
    context.drawLine(pixel.x, pixel.y, size.left, pixel.y);
    context.drawLine(pixel.x, pixel.y, pixel.x, size.bottom);

    CRect block = kValueBlock.movedBy(centre);
    const bool fitsOnTheRight = block.right <= size.right;
    if (!fitsOnTheRight)
        block.offset({-(kValueBlock.left + kValueBlock.right), 0.0});
    // Comes after the mirroring, as a block near the top or the foot of the grid still has to be
    // pushed inside.
    block.keepInside({size.left, size.top, size.right, size.bottom - kEqGridFootHeight});
    const auto drawValue = [&](BandParameter which, double drop) {
        char text[kParameterTextSize] = "";
        formatParameterText(parameterOf(band, which), text, /*valueOnly=*/true, /*withUnit=*/true,
                            /*withDecimals=*/true);
        const CRect line = CRect::fromSize(block.left, block.top + drop, block.getWidth(), kValueLineHeight);
        context.drawString(text, line, true, fitsOnTheRight ? TextAlign::Left : TextAlign::Right);
    };
    context.setFont(defaultFont(), 9.0);
    drawValue(kFrequency, 0.0);
    drawValue(kGain, 27.0);
    // The last line ends at 38 + 12 = 50, the height of the block.
    drawValue(kQ, 38.0);
}

}  // namespace Moxel
