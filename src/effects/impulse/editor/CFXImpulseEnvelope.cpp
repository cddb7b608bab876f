/*
 * Draws the envelope and lets the mouse change its points and the bends between them. The
 * parameters are the source of truth: `updateGeometry` turns their values into pixel positions in
 * `points`, and drawing, hit tests and drags all read those. A drag writes back to the parameters,
 * whose change notification brings the geometry up to date. Elements are numbered so that a
 * segment lies between its two end points, which is why `segment - 1` and `segment + 1` find them.
 */
#include "effects/impulse/editor/CFXImpulseEnvelope.h"

#include "editor/Palette.h"
#include "framework/ParameterProperty.h"
#include "framework/ParameterText.h"
#include "gui/CDrawContext.h"
#include "gui/CFrame.h"
#include "gui/Curves.h"

#include <cmath>
#include <utility>

namespace Moxel {
namespace {

// Pixels
constexpr double kMargin = 6.0;
constexpr double kBottomMargin = 16.0;
constexpr double kHandleReach = 3.0;
// Measured vertically, above or below the curve.
constexpr double kSegmentReach = 10.0;
constexpr double kLineWidth = 2.0;
constexpr float kHandleRadius = 2.0f;

// Shares of a curve's range
constexpr float kStraight = 0.5f;
// Within this distance of the middle a curve snaps to exactly straight.
constexpr float kHalfDetent = 0.01f;
// Holds from the press until the buttons or modifier keys change; from then on one of the next two
// rates applies.
constexpr float kFirstBendPerPixel = 0.005f;
constexpr float kBendPerPixel = 0.0025f;
constexpr float kFineBendPerPixel = 0.0005f;

// A missing parameter counts as 0, which keeps the start point, having no time, at the left edge.
float valueOf(const ParameterProperty* parameter) {
    return parameter ? parameter->getValue() : 0.0f;
}

bool isSegment(CFXImpulseEnvelope::Element element) {
    return element == CFXImpulseEnvelope::kAttackSegment || element == CFXImpulseEnvelope::kReleaseSegment;
}

}  // namespace

// The base class gets no parameter, because this control follows several. Fields that an element
// lacks stay null, and that is how the other methods tell what it can edit.
CFXImpulseEnvelope::CFXImpulseEnvelope(const CRect& rect, ParameterProperty* startLevel, ParameterProperty* attackLevel,
                                       ParameterProperty* attackCurve, ParameterProperty* attackTime,
                                       ParameterProperty* releaseLevel, ParameterProperty* releaseCurve,
                                       ParameterProperty* releaseTime)
    : CControl(rect, nullptr, kTag),
      area(CRect(rect.left + kMargin, rect.top + kMargin, rect.right - kMargin, rect.bottom - kBottomMargin)
               .normalized()) {
    parameters[kStartPoint] = {.level = startLevel};
    parameters[kAttackSegment] = {.curve = attackCurve};
    parameters[kAttackPoint] = {.level = attackLevel, .time = attackTime};
    parameters[kReleaseSegment] = {.curve = releaseCurve};
    parameters[kReleasePoint] = {.level = releaseLevel, .time = releaseTime};
    for (const Parameters& element : parameters)
        for (ParameterProperty* followed : element.all())
            follow(followed);
    updateGeometry();
}

void CFXImpulseEnvelope::parameterChanged(ParameterProperty* changed) {
    CControl::parameterChanged(changed);
    updateGeometry();
    setDirty(true);
}

// Geometry

/// Each point's time is a share of the width that the point before it leaves.
void CFXImpulseEnvelope::updateGeometry() {
    const auto width = static_cast<float>(area.getWidth());
    float x = 0.0f;
    for (const Element point : {kStartPoint, kAttackPoint, kReleasePoint}) {
        // With a width of 200, an attack time of 0.1 puts its point at 20; a release time of 0.5
        // then lands at 20 + 180 * 0.5 = 110. For times from 0 to 1 the release point can't fall
        // before the attack point or beyond the right edge.
        x += (width - x) * valueOf(parameters[point].time);
        // Pixel rows count downwards, so level 1 is the top of the area.
        points[point] = {area.left + x, area.bottom - area.getHeight() * valueOf(parameters[point].level)};
    }
}

CRect CFXImpulseEnvelope::handleOf(Element point) const {
    const double x = points[point].x + (point == kReleasePoint ? 0.5 : 0.0);
    const double y = points[point].y;
    return {x - kHandleReach, y - kHandleReach, x + kHandleReach, y + kHandleReach};
}

// Points are tried before segments: a segment's wide reach also covers the handles at its ends and
// would otherwise take their clicks.
std::optional<CFXImpulseEnvelope::Element> CFXImpulseEnvelope::elementAt(const CPoint& where) const {
    for (const Element point : {kStartPoint, kAttackPoint, kReleasePoint})
        if (handleOf(point).contains(where))
            return point;
    const Element segment = where.x < points[kAttackPoint].x ? kAttackSegment : kReleaseSegment;
    return isOnSegment(segment, where) ? std::optional(segment) : std::nullopt;
}

bool CFXImpulseEnvelope::isOnSegment(Element segment, const CPoint& where) const {
    const CPoint& from = points[segment - 1];
    const CPoint& to = points[segment + 1];
    // Also keeps the division below from meeting a width of zero.
    if (from.x >= to.x || !CRect(from.x, area.top, to.x, area.bottom).contains(where))
        return false;
    const double share = (where.x - from.x) / (to.x - from.x);
    // Compares heights at the mouse's own column. Between 20 and 120, a mouse at 45 asks for the
    // curve's point at a share of 0.25.
    return std::abs(shapedCurvePoint(from, to, valueOf(parameters[segment].curve), share).y - where.y) < kSegmentReach;
}

// Drawing

void CFXImpulseEnvelope::draw(CDrawContext* context) {
    // With an attack time of 0 the attack point sits on the left edge, so there is no segment to
    // draw and the start handle is left out.
    const bool hasAttack = points[kAttackPoint].x > area.left;
    context->setLineWidth(kLineWidth);
    if (hasAttack)
        drawSegment(*context, kAttackSegment);
    drawSegment(*context, kReleaseSegment);
    const CPoint& end = points[kReleasePoint];
    context->setFrameColor(kDarkAmberColor);
    // Carries the final level on to the right edge.
    context->drawLine(end.x, end.y, area.right, end.y);

    for (const Element point : {kStartPoint, kAttackPoint, kReleasePoint}) {
        if (point == kStartPoint && !hasAttack)
            continue;
        context->setFillColor(colorOf(point));
        context->drawRoundRect(handleOf(point), kHandleRadius, kDrawFilled);
    }
    setDirty(false);
}

void CFXImpulseEnvelope::drawSegment(CDrawContext& context, Element segment) const {
    const CPoint& from = points[segment - 1];
    const CPoint& to = points[segment + 1];
    context.setFrameColor(colorOf(segment));
    // A release narrower than a pixel, as with a time of 0, becomes a plain line between the two
    // levels.
    if (segment == kReleaseSegment && to.x - from.x < 1.0)
        context.drawLine(from.x, from.y, to.x, to.y);
    else
        context.drawCurve(from, to, valueOf(parameters[segment].curve));
}

CColor CFXImpulseEnvelope::colorOf(Element element) const {
    return hovered == element ? kTextAmberColor : kDarkAmberColor;
}

// Mouse

CMouseEventResult CFXImpulseEnvelope::onMouseDown(const CPoint& where, CButtonState buttons) {
    const std::optional<Element> element = elementAt(where);
    // Leaves the click for others when it hits neither a handle nor a curve.
    if (!element)
        return kMouseNotHandled;
    beginDrag(*element);
    // A right click opens and closes the edit at once, without changing a value or tracking the
    // mouse.
    if (buttons & kRightButton) {
        endDrag();
        return kMouseHandledNoTracking;
    }
    // Only segments have a curve. The start having the larger y means that the segment rises on
    // screen.
    if (const ParameterProperty* curve = parameters[*element].curve)
        bend = Bend(where, buttons, curve->getNormalizedValue(), points[*element - 1].y > points[*element + 1].y);
    return kMouseHandled;
}

CMouseEventResult CFXImpulseEnvelope::onMouseMoved(const CPoint& where, CButtonState buttons) {
    // The highlight is frozen during a drag, so the element stays lit when the mouse runs ahead of
    // it.
    if (!dragged)
        setHovered(elementAt(where));
    else if (isSegment(*dragged))
        dragSegment(*dragged, where, buttons);
    else
        dragPoint(*dragged, where);
    updateValueReadout();
    return kMouseHandled;
}

CMouseEventResult CFXImpulseEnvelope::onMouseUp(const CPoint&, CButtonState) {
    setHovered(std::nullopt);
    endDrag();
    return kMouseHandled;
}

CMouseEventResult CFXImpulseEnvelope::onMouseExited(const CPoint& where, CButtonState buttons) {
    if (!dragged)
        setHovered(std::nullopt);
    return CControl::onMouseExited(where, buttons);
}

void CFXImpulseEnvelope::beginDrag(Element element) {
    dragged = element;
    // A point opens its level and its time together, since one movement can change both.
    for (ParameterProperty* edited : parameters[element].all())
        beginEditFor(edited);
    if (getFrame() && listener)
        listener->onBeginEdit(this);
}

void CFXImpulseEnvelope::endDrag() {
    // Cleared before the notifications go out, so a second call finds nothing to end and each
    // begun edit is closed once.
    const std::optional<Element> element = std::exchange(dragged, std::nullopt);
    if (!element)
        return;
    for (ParameterProperty* edited : parameters[*element].all())
        endEditFor(edited);
    if (getFrame() && listener)
        listener->onEndEdit(this);
}

// The inverse of `updateGeometry`: a mouse position becomes a share of the area's height and of
// the width still open to the point. Positions outside are clamped to 0 or 1.
void CFXImpulseEnvelope::dragPoint(Element point, const CPoint& where) {
    const auto edit = [this](ParameterProperty* edited, double distance, double range) {
        if (!edited || range <= 0.0)  // an attack of full length leaves the release point no room
            return;
        edited->setValue(std::clamp(static_cast<float>(distance / range), 0.0f, 1.0f));
        performEditFor(edited);
    };
    // The release time counts from the attack point. With that at 26 and the right edge at 206, a
    // mouse at 116 gives 90 / 180 = 0.5.
    const double earliest = point == kReleasePoint ? points[kAttackPoint].x : area.left;
    edit(parameters[point].level, area.bottom - where.y, area.getHeight());
    edit(parameters[point].time, where.x - earliest, area.right - earliest);
}

void CFXImpulseEnvelope::dragSegment(Element segment, const CPoint& where, CButtonState buttons) {
    ParameterProperty* curve = parameters[segment].curve;
    // Asked for even if the mouse hasn't moved, so that a change of keys is noted at the position
    // where it happened.
    const float position = bend.valueAt(where, buttons);
    if (curve && std::exchange(bend.lastPoint, where) != where) {
        curve->setNormalizedValue(position);
        performEditFor(curve);
    }
}

CFXImpulseEnvelope::Bend::Bend(const CPoint& where, CButtonState pressed, float startValue, bool segmentRises)
    : pressPoint(where), lastPoint(where), buttons(pressed), origin(startValue), valuePerPixel(kFirstBendPerPixel),
      direction(segmentRises ? -1.0f : 1.0f) {
    // Offsets the half detent that `valueAt` takes away, so a press alone changes nothing: 0.6
    // starts as 0.61 and reads as 0.6 again. A straight curve gets no offset and stays straight
    // for the first 2 pixels.
    if (std::abs(startValue - kStraight) >= 1e-5f)
        origin += std::copysign(kHalfDetent, startValue - kStraight);
}

float CFXImpulseEnvelope::Bend::valueAt(const CPoint& where, CButtonState held) {
    // Positive when the mouse moves up on a falling segment or down on a rising one.
    const float pixels = static_cast<float>(pressPoint.y - where.y) * direction;
    if (std::exchange(buttons, held) != held) {
        const float newRate = held & kShiftKey ? kFineBendPerPixel : kBendPerPixel;
        // After 20 pixels at 0.005 the change is 0.1. At 0.0025 the same pixels count for 0.05, so
        // the origin takes over the other 0.05.
        origin += (std::exchange(valuePerPixel, newRate) - newRate) * pixels;  // so that the value doesn't jump
    }
    const float fromStraight = origin + pixels * valuePerPixel - kStraight;
    // Offsets of up to 0.01 give exactly 0.5; beyond that the value moves on from there without a
    // jump, 0.515 giving 0.505.
    return kStraight + (fromStraight - std::clamp(fromStraight, -kHalfDetent, kHalfDetent));
}

void CFXImpulseEnvelope::setHovered(std::optional<Element> element) {
    if (std::exchange(hovered, element) != element)
        setDirty(true);
}

void CFXImpulseEnvelope::updateValueReadout() {
    // The dragged element comes first, as the mouse may be over another one by now.
    const std::optional<Element> element = dragged ? dragged : hovered;
    std::array<char, 2 * kParameterTextSize> text{};
    const Parameters shown = element ? parameters[*element] : Parameters{};
    // Only the attack and release points have a time, and they show it beside the level. A segment
    // shows its curve, the start point its level.
    if (shown.time)
        formatParameterPairText(shown.level, shown.time, text);
    else
        formatParameterText(shown.curve ? shown.curve : shown.level, text, /*valueOnly=*/false, /*withUnit=*/true,
                            /*withDecimals=*/true);
    showReadout(text.data());
}

}  // namespace Moxel
