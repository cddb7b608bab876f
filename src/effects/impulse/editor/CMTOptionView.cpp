#include "effects/impulse/editor/CMTOptionView.h"

#include "editor/Geometry.h"
#include "editor/Palette.h"
#include "effects/impulse/CFXImpulse.h"
#include "gui/CDrawContext.h"
#include "gui/CFrame.h"

namespace Moxel {
namespace {

constexpr CRect kText{0, -1, 130, 13};
constexpr CRect kBox{135, 0, 147, 12};
constexpr double kFontSize = 11.0;

}  // namespace

CMTOptionView::CMTOptionView(const CRect& rect, CFXImpulse& processor)
    : CView(rect), effect(processor), optionOn(processor.isThreaded()), box(kBox.movedBy(rect.getTopLeft())),
      textRect(kText.movedBy(rect.getTopLeft())) {}

void CMTOptionView::draw(CDrawContext* context) {
    context->setFont(defaultFont(), kFontSize, kBoldFace);
    context->setFontColor(kSlate200Color);
    context->drawString("High Performance Mode", textRect, /*useFontColor=*/true, TextAlign::Center);

    context->setFrameColor(kSlate120Color);
    context->setFillColor(kSlate120Color);
    context->setLineWidth(1.0);
    context->drawRect(pixelOutline(box), optionOn ? kDrawFilled : kDrawStroked);
    setDirty(false);
}

CMouseEventResult CMTOptionView::onMouseDown(const CPoint& where, CButtonState) {
    if (box.pointInside(where)) {
        optionOn = !effect.isThreaded();
        effect.setThreaded(optionOn);
        setDirty(true);
    }
    return kMouseHandled;
}

CMouseEventResult CMTOptionView::onMouseEntered(const CPoint&, CButtonState) {
    return showReadout("Enable for speed, disable for compatibility");
}

CMouseEventResult CMTOptionView::onMouseExited(const CPoint&, CButtonState) {
    return showReadout("");
}

CMouseEventResult CMTOptionView::showReadout(const char* text) {
    if (getFrame())
        getFrame()->setReadoutText(text);
    return kMouseHandled;
}

}  // namespace Moxel
