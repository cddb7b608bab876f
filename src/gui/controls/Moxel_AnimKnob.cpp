/*
 * Paints a knob by mixing two neighbouring frames of a film strip, and turns drags and wheel turns
 * into values from 0 to 1. `value` is the true position and `displayedValue` the painted one,
 * which `glide` moves after it at each draw. A drag is anchored by `unsnapped` at the press and
 * read back through `snapped`; both drags and the wheel end in `commitValue`, which rounds to
 * steps and passes the value on. Changes from elsewhere come in through `parameterChanged`.
 */
#include "gui/controls/Moxel_AnimKnob.h"

#include "canvas/AggCanvas.h"
#include "framework/ParameterProperty.h"
#include "gui/CBitmap.h"
#include "gui/CDrawContext.h"

#include <cmath>

namespace Moxel {
namespace {

// Closer to the snap value than this, a position counts as lying on it, which absorbs rounding in
// floats.
constexpr float kOnSnapTolerance = 0.00001f;
constexpr float kGlideTolerance = 0.001f;
constexpr unsigned kOpaque = 255;
constexpr unsigned kDisabledAlpha = 60;
constexpr CButtonState kAnyButtons = -1;

}  // namespace

/// The knob's private pixels, in which two frames are mixed before they meet the panel.
class Moxel_AnimKnob::Buffer {
public:
    // The size is fixed here, so a knob that changes its size needs a new buffer.
    explicit Buffer(const CRect& rect)
        : width(static_cast<int>(std::abs(rect.getWidth()))), height(static_cast<int>(std::abs(rect.getHeight()))),
          pixels(static_cast<std::size_t>(width) * height * CanvasImage::kBytesPerPixel),
          image(pixels.data(), width, height, width * CanvasImage::kBytesPerPixel) {
        canvas.attachImage(image);
    }

    /// `position` counts frames; its fraction is the share of the next one.
    const CanvasImage& mixFrames(const CanvasImage& strip, double frameHeight, float position) {
        const float first = std::floor(position);
        // At position 2.25 frame 3 gets 63.75 and frame 2 the remaining 191.25 of 255; the cast in
        // `blendFrame` cuts both to whole numbers.
        const float nextAlpha = (position - first) * kOpaque;
        canvas.clearAll(0, 0, 0, 0);
        blendFrame(strip, first * frameHeight, kOpaque - nextAlpha);
        // At a whole position one frame is enough. This also keeps the last frame from asking for
        // one beyond the strip.
        if (nextAlpha != 0.0f) {
            // The two weighted frames have to add up; ordinary blending would let the second cover
            // part of the first.
            canvas.setBlendMode(BlendMode::Plus);
            blendFrame(strip, (first + 1.0f) * frameHeight, nextAlpha);
        }
        return image;
    }

private:
    void blendFrame(const CanvasImage& strip, double top, float alpha) {
        // The lower edge is the frame's last row: top 80 and height 40 give 119.5, cut to 119.
        canvas.blendImageRect(strip, 0, static_cast<int>(top), width, static_cast<int>(top + height - 0.5), 0.0, 0.0,
                              static_cast<unsigned>(alpha));
    }

    // The order of these members matters: `pixels` is sized from `width` and `height`, and `image`
    // points into `pixels`. Copying or moving the object would have to renew that pointer.
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    CanvasImage image;
    AggCanvas canvas;
};

Moxel_AnimKnob::Moxel_AnimKnob(const CInfo& info)
    : CAnimKnob(info.size, nullptr, info.tag, info.frameCount, info.frameHeight, info.background, info.offset),
      behaviour{.snapValue = info.snapValue,
                .snapWidth = info.snapWidth,
                .snapEnabled = info.snapEnabled,
                .hitRadius = static_cast<std::int32_t>(info.hitRadius != 0.0f ? info.hitRadius : size.getWidth() / 2),
                .circularHitArea = info.circularHitArea,
                .resetOnRelease = info.resetOnRelease,
                .stepped = info.stepped,
                .stepCount = info.stepCount,
                .animate = info.animate} {
    setZoomFactor(info.zoomFactor);
    // Reads `behaviour.snapValue`, so `behaviour` has to be filled by then.
    bindFirstParameter(info.parameter);
    follow(info.redrawParameter);
    setEnableParameter(info.enableParameter);
}

Moxel_AnimKnob::Moxel_AnimKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, std::int32_t frameCount,
                               double frameHeight, CBitmap* background, const CPoint& offset,
                               ParameterProperty* parameter)
    : CAnimKnob(rect, listener, tag, frameCount, frameHeight, background, offset),
      behaviour{.hitRadius = static_cast<std::int32_t>(rect.getWidth() / 2)} {
    bindFirstParameter(parameter);
}

// The pixel buffer is not shared; the copy makes its own when it is first drawn.
Moxel_AnimKnob::Moxel_AnimKnob(const Moxel_AnimKnob& other)
    : CAnimKnob(other), displayedValue(other.displayedValue), behaviour(other.behaviour),
      ownedObject(other.ownedObject) {}

// Defined here because destroying `buffer` needs the complete `Buffer` type.
Moxel_AnimKnob::~Moxel_AnimKnob() = default;

void Moxel_AnimKnob::bindFirstParameter(ParameterProperty* first) {
    if (!first)
        return;
    setParameter(first);
    // Replaces the tag given to the constructor; without a parameter that tag stays. The snap
    // value doubles as the default value.
    tag = static_cast<std::int32_t>(first->numericId);
    value = first->getNormalizedValue();
    defaultValue = behaviour.snapValue;
}

void Moxel_AnimKnob::setStepped(bool on) {
    behaviour.stepped = on;
    setDirty(true);
}

void Moxel_AnimKnob::setOwnedObject(CBaseObject* object) {
    if (object)
        ownedObject = object;
}

void Moxel_AnimKnob::setViewSizeAndBuffer(const CRect& rect) {
    setViewSize(rect);
    // The next draw makes a buffer of the new size.
    buffer.reset();
}

void Moxel_AnimKnob::setValue(float newValue) {
    value = newValue;
    setDirty(true);
}

void Moxel_AnimKnob::parameterChanged(ParameterProperty* changed) {
    if (!changed)
        return;
    // Other parameters, such as the one that redraws or enables the knob, are left to the base
    // class. With steps, the distance from the minimum is rounded: minimum 1, value 3 and a
    // `lastStep()` of 4 give floor(2.5) / 4 = 0.5.
    if (changed != parameter)
        CAnimKnob::parameterChanged(changed);
    else if (hasSteps())
        setValue(std::floor(changed->getValue() - changed->getMin() + 0.5f) / lastStep());
    else
        setValue(changed->getNormalizedValue());
    setDirty(true);
}

void Moxel_AnimKnob::setVisible(bool shown) {
    // Skips the glide, so the knob appears at its present value instead of moving there.
    displayedValue = getValue();
    CAnimKnob::setVisible(shown);
}

void Moxel_AnimKnob::draw(CDrawContext* context) {
    // Has to come first: it sets the `displayedValue` used below, and settles the dirty flag even
    // when nothing can be painted.
    glide();
    lastDrawnPoint = valueToPoint();
    AggCanvas* target = context->getCanvas();
    if (!getBackground() || !target)
        return;
    if (!buffer)
        buffer = std::make_unique<Buffer>(size);

    // Written so that NaN fails the comparison and gives 0.
    const float share = displayedValue > 0.0f ? std::min(displayedValue, 1.0f) : 0.0f;
    // With 61 frames a share of 0.5 gives frame 30, and 1 gives exactly 60, the last.
    const float position = static_cast<float>(std::max(subPixmaps - 1, 0)) * share;
    // The canvas is used directly here, so the context's offset has to be added by hand.
    const CPoint corner = size.getTopLeft() + context->getOffset();
    target->blendImage(buffer->mixFrames(getBackground()->getImage(), heightOfOneImage, position), corner.x, corner.y,
                       enabled ? kOpaque : kDisabledAlpha);
}

void Moxel_AnimKnob::glide() {
    const float remaining = getValue() - displayedValue;
    const bool underWay = behaviour.animate && std::abs(remaining) > kGlideTolerance;
    // Each draw covers half of what remains: from 0 to 1 it shows 0.5, 0.75, 0.875. After ten
    // draws 1/1024 is left, which is below the tolerance, so the eleventh takes the value itself
    // and leaves the knob clean.
    displayedValue = underWay ? displayedValue + 0.5f * remaining : getValue();
    setDirty(underWay);
}

bool Moxel_AnimKnob::hitTest(const CPoint& where, CButtonState) {
    if (!mouseableArea.contains(where))
        return false;
    const CPoint centre = size.getCenter();
    // The centre is cut to whole pixels before the distance is measured. The radius counts just
    // for a circular hit area.
    const auto distance =
        static_cast<float>(std::hypot(where.x - std::trunc(centre.x), where.y - std::trunc(centre.y)));
    return !behaviour.circularHitArea || distance <= static_cast<float>(behaviour.hitRadius);
}

CMouseEventResult Moxel_AnimKnob::onMouseDown(const CPoint& where, CButtonState buttons) {
    // The reset is complete in itself, so no edit is opened and no drag follows; `displayedValue`
    // is set at once to avoid a glide.
    if (checkDefaultValue(buttons)) {
        displayedValue = getValue();
        updateValueReadout();
        setDirty(true);
        return kMouseHandledNoTracking;
    }
    mouseDownActive = true;
    beginEdit();
    drag.begin(where, unsnapped(getValue()));
    onMouseMoved(where, buttons);
    return kMouseHandled;
}

CMouseEventResult Moxel_AnimKnob::onMouseMoved(const CPoint& where, CButtonState buttons) {
    if (mouseDownActive && (buttons & ValueDrag::kButtons)) {
        // Repeated events at the same point would not change the value and are dropped.
        if (std::exchange(drag.lastPoint, where) == where)
            return kMouseHandled;
        dragTo(where, buttons);
    } else if (!hitTest(where, kAnyButtons)) {
        return kMouseNotHandled;
    }
    updateValueReadout();
    return kMouseHandled;
}

void Moxel_AnimKnob::dragTo(const CPoint& where, CButtonState buttons) {
    const float rangePixels = behaviour.dragRange != 0.0f ? behaviour.dragRange : ValueDrag::kDefaultRangePixels;
    // Measured from the point of the press, not from the last one, so that rounding to steps and
    // snapping do not pile up over a drag.
    const double position = drag.valueAt(dragDistance(drag.firstPoint, where),
                                         valuePerPixel(rangePixels, buttons & ValueDrag::kFineButtons));
    // Snapping can leave the position outside 0 to 1, hence the clamp comes after it.
    value = std::clamp(snapped(position), 0.0, 1.0);
    bounceValue();
    // Keeps moves that do not change the value from reaching the parameter, the host and the
    // listener.
    if (value != oldValue)
        commitValue();
    setDirty(true);
}

/// The inverse of `snapped`, so that the knob does not jump when it is taken hold of.
float Moxel_AnimKnob::unsnapped(float position) const {
    // With snap value 0.5 and width 0.05, 0.7 becomes 0.75, which `snapped` turns back into 0.7.
    // On the snap value itself many positions would fit, and the middle one is taken.
    const float fromSnap = position - behaviour.snapValue;
    if (!behaviour.snapEnabled || std::abs(fromSnap) < kOnSnapTolerance)
        return position;
    return position + std::copysign(behaviour.snapWidth, fromSnap);
}

double Moxel_AnimKnob::snapped(double position) const {
    if (!behaviour.snapEnabled)
        return position;
    // Positions from 0.45 to 0.55 give 0.5 with the same numbers. Beyond them the width is taken
    // off, so 0.56 gives 0.51 and the value leaves the snap without a jump.
    const double fromSnap = position - behaviour.snapValue;
    return std::abs(fromSnap) <= behaviour.snapWidth ? behaviour.snapValue
                                                     : position - std::copysign(behaviour.snapWidth, fromSnap);
}

/// Hands a value that the user chose to the parameter, the host and the listener.
void Moxel_AnimKnob::commitValue() {
    if (hasSteps()) {
        // With a `lastStep()` of 4, 0.6 gives floor(2.9) = 2: the knob goes to 0.5, and a
        // parameter with minimum 1 is set to 3.
        const auto step = static_cast<float>(std::floor(value * lastStep() + 0.5));
        value = displayedValue = step / lastStep();
        if (parameter)
            parameter->setValue(step + parameter->getMin());
        performEdit();
    } else {
        displayedValue = getValue();
        storeValue();
    }
    notifyValueChanged();
}

CMouseEventResult Moxel_AnimKnob::onMouseUp(const CPoint& where, CButtonState buttons) {
    // Clears the flag before anything else runs. A release without a press changes no value and
    // ends no edit.
    if (std::exchange(mouseDownActive, false)) {
        // The reset is reported while the edit is still open, so it belongs to the same gesture.
        if (behaviour.resetOnRelease && parameter) {
            parameter->resetToDefault();
            performEdit();
        }
        endEdit();
    }
    if (!size.contains(where))
        onMouseExited(where, buttons);
    return kMouseHandled;
}

bool Moxel_AnimKnob::onWheel(const CPoint& where, float distance, CButtonState buttons) {
    return enabled && hitTest(where, buttons) && CAnimKnob::onWheel(where, distance, buttons);
}

void Moxel_AnimKnob::nudge(float notches, float increment) {
    if (hasSteps()) {
        // `modf` leaves the whole notches in `notches` and returns the rest for the next turn:
        // three turns of 0.4 give nothing, nothing, then one notch with 0.2 kept.
        partialNotches = std::modf(partialNotches + notches, &notches);
        if (notches == 0.0f)
            return;
        // A notch moves by at least one step: an increment of 0.01 with a `lastStep()` of 4 rounds
        // to 0, is raised to 1 and becomes 0.25.
        increment = std::max(1.0f, std::round(increment * lastStep())) / lastStep();
    }
    editOnce([&] {
        value += notches * increment;
        bounceValue();
        commitValue();
    });
    updateValueReadout();
    setDirty(true);
}

}  // namespace Moxel
