/*
 * Draws three bands as blocks over a grid of frequency and gain, and lets the mouse move the two
 * splits between them and the height of each block. Hit tests, dragging and drawing share the same
 * conversions between parameter values and pixels, so what is shown and what can be grabbed stay
 * together. Positions are not stored but worked out from the parameters whenever they are needed.
 * A press opens an edit and starts a drag, moves write values into it, and the release closes it.
 */
#include "effects/distortion/editor/CMBDisplay.h"

#include "canvas/AggCanvas.h"
#include "editor/Palette.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"
#include "gui/CDrawContext.h"
#include "gui/CFrame.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr float kLowestHertz = 25.0f;
constexpr float kHighestHertz = 22050.0f;
constexpr float kGainRangeDecibels = 24.0f;
// Dragging cannot set a gain between 0 and 2 dB on either side of 0, which makes 0 easy to hit.
constexpr float kSnapDecibels = 2.0f;

// In pixels, like the handle's reach. This one is both the distance at which a split can be
// grabbed and the gap that a drag keeps between the two.
constexpr double kMarkerReach = 4.0;
constexpr double kHandleReach = 2.0;
constexpr double kFineMovement = 0.05;
constexpr double kThinLine = 0.5;
constexpr double kLabelFontSize = 8.0;

struct Mark {
    float value;
    const char* label;
};

constexpr Mark kFrequencyMarks[] = {{80, "80"},     {160, "160"},   {320, "320"},   {640, "640"},  {1200, "1200"},
                                    {2400, "2400"}, {4800, "4800"}, {9600, "9600"}, {18000, "18k"}};
constexpr Mark kGainMarks[] = {{18, "+18"}, {12, "+12"}, {6, "+6"}, {0, "0"}, {-6, "-6"}, {-12, "-12"}, {-18, "-18"}};
// Indexed by band, from low to high, as the gains are.
constexpr CColor kBandColors[] = {{194, 161, 161, 130}, {162, 194, 161, 130}, {194, 192, 161, 130}};

}  // namespace

CMBDisplay::CMBDisplay(const CRect& rect, ParameterProperty* lowerSplit, ParameterProperty* upperSplit,
                       std::array<ParameterProperty*, kBandCount> gains)
    : ParameterFollower(rect), lowerSplit(lowerSplit), upperSplit(upperSplit), gains(gains) {
    for (ParameterProperty* parameter : {lowerSplit, upperSplit, gains[0], gains[1], gains[2]})
        follow(parameter);
}

// Geometry. The frequency axis is logarithmic, and then bent to give the upper octaves more room.

float CMBDisplay::xOf(float hertz) const {
    // The clamp keeps the share within 0..1, so a value off the scale sits at the edge. About 742
    // Hz, halfway in octaves, has a share of 0.5 and lands at 0.5 / 1.5, a third of the way
    // across.
    const float share = std::log(std::clamp(hertz, kLowestHertz, kHighestHertz) / kLowestHertz) /
                        std::log(kHighestHertz / kLowestHertz);
    return static_cast<float>(size.left + size.getWidth() * share / (2.0f - share));
}

float CMBDisplay::frequencyAt(double x) const {
    const auto across = static_cast<float>(std::clamp((x - size.left) / size.getWidth(), 0.0, 1.0));
    // Solves the bend in xOf for the share: a third of the way across gives (2/3) / (4/3) = 0.5,
    // which is about 742 Hz again. A change to one formula needs the matching change to the other.
    return kLowestHertz * std::pow(kHighestHertz / kLowestHertz, 2.0f * across / (1.0f + across));
}

float CMBDisplay::yOf(float decibels) const {
    // The middle is 0 dB and y grows downwards, so +12 dB lies a quarter of the height above it.
    return static_cast<float>(size.getCenter().y - decibels / kGainRangeDecibels * size.getHeight() * 0.5);
}

float CMBDisplay::gainAt(double y) const {
    // Beyond the top or bottom edge the gain stays at +24 or -24 dB, so a drag may leave the
    // display.
    const double height = std::clamp((size.getCenter().y - y) / (size.getHeight() * 0.5), -1.0, 1.0);
    const float decibels = static_cast<float>(height) * kGainRangeDecibels;
    return std::abs(decibels) < kSnapDecibels ? 0.0f : decibels;
}

float CMBDisplay::markerOf(const ParameterProperty* split) const {
    return xOf(split->getValue());
}

CRect CMBDisplay::bandRect(int band) const {
    const double edges[] = {size.left, markerOf(lowerSplit), markerOf(upperSplit), size.right};
    // Neighbouring blocks share a split as their edge, and each reaches from its gain down to the
    // bottom: at -24 dB it has no height left.
    return CRect(edges[band], yOf(gains[band]->getValue()), edges[band + 1], size.bottom).normalized();
}

CRect CMBDisplay::handleRect(int band) const {
    const CRect block = bandRect(band);
    return {block.left, block.top - kHandleReach, block.right, block.top + kHandleReach};
}

ParameterProperty* CMBDisplay::splitNear(double x) const {
    // The upper split is tried first and wins where both are in reach: with markers at 100 and
    // 105, a press at 102 takes the upper.
    for (ParameterProperty* split : {upperSplit, lowerSplit})
        if (std::abs(x - markerOf(split)) < kMarkerReach)
            return split;
    return nullptr;
}

ParameterProperty* CMBDisplay::gainOfColumn(double x) const {
    // The height does not matter here, unlike in gainOfHandle: a press anywhere in a column takes
    // its gain, while hovering reacts to the handle alone.
    for (int band = 0; band < kBandCount; ++band)
        if (const CRect block = bandRect(band); block.left < x && x < block.right)
            return gains[band];
    return nullptr;
}

ParameterProperty* CMBDisplay::gainOfHandle(const CPoint& where) const {
    for (int band = 0; band < kBandCount; ++band)
        if (handleRect(band).contains(where))
            return gains[band];
    return nullptr;
}

// The mouse

CMouseEventResult CMBDisplay::onMouseDown(const CPoint& where, CButtonState buttons) {
    ParameterProperty* split = splitNear(where.x);
    ParameterProperty* parameter = split ? split : gainOfColumn(where.x);
    if (!parameter || !getFrame())
        return kMouseNotHandled;
    // A split can be dragged with any button, a gain only with the left. The middle button, with
    // nothing else held, resets the gain as a complete edit of its own, so no drag begins.
    if (!split && !(buttons & kLeftButton)) {
        if (buttons == kMiddleButton)
            resetGain(parameter);
        return kMouseNotHandled;
    }

    drag = {parameter, where, buttons, split ? limitFor(split) : 0.0f};
    getFrame()->beginEdit(parameter);
    // Treated as the first move of the drag, so a gain jumps to the height of the press at once.
    return onMouseMoved(where, buttons);
}

CMouseEventResult CMBDisplay::onMouseMoved(const CPoint& where, CButtonState buttons) {
    if (drag) {
        dragTo(where, buttons);
    } else {
        ParameterProperty* split = splitNear(where.x);
        pointAt(split ? split : gainOfHandle(where));
    }
    return kMouseHandled;
}

CMouseEventResult CMBDisplay::onMouseUp(const CPoint& where, CButtonState) {
    // The drag is cleared before the edit is closed, and a release without a drag closes nothing,
    // so each endEdit has its beginEdit.
    if (const auto ended = std::exchange(drag, std::nullopt); ended && getFrame())
        getFrame()->endEdit(ended->parameter);
    if (!size.pointInside(where))
        pointAt(nullptr);
    return kMouseHandled;
}

CMouseEventResult CMBDisplay::onMouseExited(const CPoint&, CButtonState) {
    // During a drag the pointer may leave the display, and the readout and cursor stay with the
    // dragged parameter until the release.
    pointAt(drag ? drag->parameter : nullptr);
    return kMouseHandled;
}

float CMBDisplay::limitFor(const ParameterProperty* split) const {
    // Worked out in pixels, since the same gap in hertz would differ along the bent axis: with the
    // upper marker at 200, the lower split stops at the frequency of 196.
    return frequencyAt(split == upperSplit ? markerOf(lowerSplit) + kMarkerReach : markerOf(upperSplit) - kMarkerReach);
}

void CMBDisplay::dragTo(const CPoint& where, CButtonState buttons) {
    // Pressing Shift in mid-drag changes the buttons too. Fine movement then starts from where the
    // pointer is, not from the original press, which would throw the value back.
    if (buttons != drag->buttons) {
        drag->anchor = where;
        drag->buttons = buttons;
    }
    const double share = buttons & kShiftKey ? kFineMovement : 1.0;
    // With Shift, a pointer 40 pixels from the anchor counts as 2 pixels away. Without it the
    // share is 1 and the value follows the pointer itself.
    const double x = std::lerp(drag->anchor.x, where.x, share);
    const double y = std::lerp(drag->anchor.y, where.y, share);

    ParameterProperty* parameter = drag->parameter;
    if (parameter == lowerSplit)
        parameter->setValue(std::min(drag->limitHertz, frequencyAt(x)));
    else if (parameter == upperSplit)
        parameter->setValue(std::max(drag->limitHertz, frequencyAt(x)));
    else
        parameter->setValue(gainAt(y));

    if (getFrame())
        getFrame()->performEdit(parameter);
    pointAt(parameter);
}

void CMBDisplay::resetGain(ParameterProperty* gain) {
    getFrame()->beginEdit(gain);
    gain->resetToDefault();
    getFrame()->performEdit(gain);
    getFrame()->endEdit(gain);
}

void CMBDisplay::pointAt(ParameterProperty* parameter) {
    if (!getFrame())
        return;
    char text[kParameterTextSize] = {};
    formatParameterText(parameter, text, /*valueOnly=*/false, /*withUnit=*/true, /*withDecimals=*/true);
    getFrame()->setReadoutText(text);
    getFrame()->setCursor(!parameter ? kCursorArrow : isSplit(parameter) ? kCursorSizeHorizontal : kCursorSizeVertical);
}

// Drawing

void CMBDisplay::draw(CDrawContext* context) {
    // The bands are painted straight onto the canvas. Without one nothing is drawn, and the dirty
    // flag is left as it was.
    if (!context->getCanvas())
        return;
    drawGrid(*context);
    for (int band = 0; band < kBandCount; ++band)
        drawBand(*context, band);
    drawScales(*context);  // above the bands, whose handles would hide a label at their height
    drawMarkers(*context);
    setDirty(false);
}

void CMBDisplay::drawGrid(CDrawContext& context) const {
    context.setFrameColor(kSlate60Color);
    context.setLineWidth(kThinLine);
    for (const Mark& mark : kFrequencyMarks) {
        // Cut to a whole pixel and then moved by a half, the thin line runs along the middle of
        // one pixel column: 57.8 becomes 57.5.
        const double x = std::trunc(xOf(mark.value));
        context.drawLine(x + 0.5, size.top, x + 0.5, size.bottom - 10);
    }
    for (const Mark& mark : kGainMarks) {
        const double y = std::trunc(yOf(mark.value));
        context.setLineWidth(mark.value == 0.0f ? 1.0 : kThinLine);
        context.drawLine(size.left + 15, y + 0.5, size.right, y + 0.5);
    }
}

void CMBDisplay::drawScales(CDrawContext& context) const {
    context.setFont(defaultFont(), kLabelFontSize);
    context.setFontColor(kRoseGreyColor);
    for (const auto& [hertz, label] : kFrequencyMarks) {
        const double x = std::trunc(xOf(hertz));
        context.drawString(label, {x - 10, size.bottom - 10, x + 10, size.bottom - 1}, true, TextAlign::Center);
    }
    for (const auto& [decibels, label] : kGainMarks) {
        const double y = std::trunc(yOf(decibels));
        context.drawString(label, {size.left + 1, y - 4, size.left + 14, y + 4}, true, TextAlign::Center);
    }
}

void CMBDisplay::drawBand(CDrawContext& context, int band) const {
    const CColor color = colorToOpaque(kBandColors[band]);
    // The canvas is given coordinates with the context's offset added, while the context's own
    // calls below take them without it.
    const CRect view = size.movedBy(context.getOffset());
    const CRect block = bandRect(band).movedBy(context.getOffset());

    context.setFrameColor(kSlate60Color);
    context.setLineWidth(kThinLine);
    // The gradient spans the whole display, not the block, so a colour depends on its height alone
    // and a louder band reaches into the stronger part.
    context.getCanvas()->setFillLinearGradient(view.left, view.top, view.left, view.bottom,
                                               color.withAlpha(150).packed(), color.withAlpha(15).packed());
    context.getCanvas()->drawRectangle(block.left, block.top, block.right, block.bottom);

    context.setFillColor(color);
    context.drawEllipse(handleRect(band), kDrawFilled);
}

void CMBDisplay::drawMarkers(CDrawContext& context) const {
    context.setFrameColor(kTextAmberColor);
    context.setLineWidth(0.6);
    for (const ParameterProperty* split : {lowerSplit, upperSplit}) {
        const double x = std::floor(markerOf(split)) - 0.5;
        context.drawLine(x, size.top, x, size.bottom);
    }
}

}  // namespace Moxel
