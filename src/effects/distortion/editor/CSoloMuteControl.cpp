/*
 * Draws two toggle buttons side by side and cross-fades each one between its unlit and lit
 * picture. A parameter change only marks the view dirty; each draw then moves both lamps one step
 * towards their parameters and keeps the view dirty until neither level changes. The speed of a
 * fade therefore follows the rate of redraws. A click writes the parameter through the frame's
 * edit calls and leaves the lamps to the next draws.
 */
#include "effects/distortion/editor/CSoloMuteControl.h"

#include "framework/ParameterProperty.h"
#include "gui/CFrame.h"

#include <cmath>

namespace Moxel {
namespace {

constexpr int kFullyLit = 255;
// A full fade takes 13 draws: twelve steps reach 240, and the clamp shortens the last one to end
// at 255.
constexpr int kFadeStep = 20;
/// The clear border around a button's face, in pixels. The two buttons share one.
constexpr double kBorder = 3.0;

// The second half starts one border early, so that the two areas overlap by 3 pixels. A width of
// 55 gives halves of 27, at 0..27 and 24..51 from the left edge.
CRect halfOf(const CRect& rect, int index) {
    const double width = std::floor(rect.getWidth() * 0.5);
    return CRect::fromSize(rect.left + index * (width - kBorder), rect.top, width, rect.getHeight());
}

CRect withoutBorder(const CRect& area) {
    return {area.left + kBorder, area.top + kBorder, area.right - kBorder, area.bottom - kBorder};
}

}  // namespace

CSoloMuteControl::CSoloMuteControl(const CRect& rect, CBitmap* soloBitmap, CBitmap* muteBitmap,
                                   ParameterProperty* soloParameter, ParameterProperty* muteParameter)
    : ParameterFollower(rect), mute{muteParameter, muteBitmap, "Mute Band", halfOf(rect, 0)}, solo{soloParameter,
                                                                                                   soloBitmap,
                                                                                                   "Solo Band",
                                                                                                   halfOf(rect, 1)} {
    follow(soloParameter);
    follow(muteParameter);
}

void CSoloMuteControl::draw(CDrawContext* context) {
    // The unlit pictures are drawn with the level from before this draw's step and the lit ones
    // with the level after it. The first draw of a rising fade thus has unlit at 255 and lit at
    // 20.
    mute.drawUnlit(context);
    solo.drawUnlit(context);
    // Both results are stored before they are combined, as a short-circuiting || would skip the
    // second button's step while the first one fades.
    const bool muteIsFading = mute.fade();
    const bool soloIsFading = solo.fade();
    mute.drawLit(context);
    solo.drawLit(context);
    // The step that reaches the end still counts as a change, so one more draw follows, finds both
    // levels at rest and clears the flag.
    setDirty(muteIsFading || soloIsFading);
}

void CSoloMuteControl::Button::drawUnlit(CDrawContext* context) const {
    if (level < kFullyLit)
        bitmap->drawAlphaBlend(context, area, {}, static_cast<std::uint8_t>(kFullyLit - level));
}

void CSoloMuteControl::Button::drawLit(CDrawContext* context) const {
    if (level > 0)
        bitmap->drawAlphaBlend(context, area, {0.0, bitmap->getHeight() * 0.5}, static_cast<std::uint8_t>(level));
}

bool CSoloMuteControl::Button::fade() {
    const int before = level;
    level = std::clamp(level + (parameter->getBoolValue() ? kFadeStep : -kFadeStep), 0, kFullyLit);
    return level != before;
}

CMouseEventResult CSoloMuteControl::onMouseDown(const CPoint& where, CButtonState) {
    const Button* button = buttonAt(where);
    if (!button || !getFrame())
        return kMouseHandled;

    // The switches that move along are not reported: played back, this one moves them again.
    ParameterProperty* parameter = button->parameter;
    getFrame()->beginEdit(parameter);
    parameter->setValue(parameter->getBoolValue() ? 0.0f : 1.0f);
    getFrame()->performEdit(parameter);
    getFrame()->endEdit(parameter);
    return onMouseMoved(where, 0);
}

CMouseEventResult CSoloMuteControl::onMouseMoved(const CPoint& where, CButtonState) {
    const Button* button = buttonAt(where);
    if (getFrame())
        getFrame()->setReadoutText(button ? button->readout : "");
    return kMouseHandled;
}

CMouseEventResult CSoloMuteControl::onMouseExited(const CPoint&, CButtonState) {
    if (getFrame())
        getFrame()->setReadoutText("");
    return kMouseHandled;
}

// Testing the faces without their borders keeps the hits apart although the areas overlap: with
// halves of 27, the faces cover 3..24 and 27..48. The order of the loop therefore does not matter.
const CSoloMuteControl::Button* CSoloMuteControl::buttonAt(const CPoint& where) const {
    for (const Button* button : {&solo, &mute})
        if (withoutBorder(button->area).pointInside(where))
            return button;
    return nullptr;
}

}  // namespace Moxel
