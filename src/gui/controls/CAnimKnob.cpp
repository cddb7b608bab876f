/*
 * Picks a frame of a vertical strip from the knob's value and draws the background from that
 * frame's offset. Each draw also records the handle point, which `isDirty` later compares with the
 * current one to skip needless redraws.
 */
#include "gui/controls/CAnimKnob.h"

#include "gui/CBitmap.h"

#include <cmath>

namespace Moxel {

CAnimKnob::CAnimKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background,
                     const CPoint& offset)
    : CAnimKnob(rect, listener, tag, 0, rect.getHeight(), background, offset) {}

CAnimKnob::CAnimKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, std::int32_t frameCount,
                     double frameHeight, CBitmap* background, const CPoint& offset)
    : CKnob(rect, listener, tag, background, nullptr, offset) {
    inset = 0;
    subPixmaps = frameCount;
    CAnimKnob::setHeightOfOneImage(frameHeight);
}

void CAnimKnob::setHeightOfOneImage(double height) {
    heightOfOneImage = height;
    // The division drops a partial last frame. Without a strip or a height, the given count stays.
    if (getBackground() && height != 0.0)
        subPixmaps = static_cast<std::int32_t>(getBackground()->getHeight() / height);
}

void CAnimKnob::draw(CDrawContext* context) {
    // With 101 frames, a value of 0.5 shows frame 50; only a full 1.0 reaches the last.
    const double shownFrame = value > 0.0 ? std::floor(std::min(value, 1.0) * (subPixmaps - 1)) : 0.0;
    drawBackground(context, size, {0.0, shownFrame * heightOfOneImage});
    lastDrawnPoint = valueToPoint();
    setDirty(false);
}

bool CAnimKnob::isDirty() const {
    return (dirty || valueToPoint() != lastDrawnPoint) && CKnob::isDirty();
}

}  // namespace Moxel
