/*
 * Draws the limiter's section: heading, release arc, decibel scale and a bar that grows leftwards
 * as the gain falls. The dial stands outside the view tree, so presses, moves, attachment, updates
 * and drawing reach it only by being passed on here, and this view must repaint itself when the
 * dial is dirty. Gain factors enter through setGainReduction(), which smooths them and marks the
 * view dirty; drawMeter() reads the smoothed value.
 */
#include "editor/syspage/CLimiterView.h"

#include "editor/Geometry.h"
#include "editor/syspage/Drawing.h"
#include "gui/CFrame.h"
#include "gui/controls/Moxel_AnimKnob.h"

#include <string>

namespace Moxel {
namespace {

constexpr int kRangeDb = 24;
constexpr int kScaleStepDb = 6;
constexpr float kRecoveryFactor = 0.3f;
constexpr double kLineWidth = 0.5;

}  // namespace

/// A knob drawn as an arc.
class CLimiterView::CCircDial final : public Moxel_AnimKnob {
public:
    CCircDial(const CRect& rect, ParameterProperty* release)
        : Moxel_AnimKnob(rect, nullptr, 0, 0, 0.0, nullptr, {}, release) {}

    void draw(CDrawContext* context) override {
        drawArc(*context, 1.0f, 6.0, kSlate60Color);
        drawArc(*context, getValue(), 4.0, kSlate200Color);
        setDirty(false);
    }

private:
    static constexpr float kStartDegrees = 125.0f;
    static constexpr float kSweepDegrees = 290.0f;
    static constexpr double kOverhang = 3.0;

    // The circle reaches 3 beyond the rectangle on every side, so 16 by 16 becomes 22 by 22. A
    // share of 0.5 sweeps 145 of the 290 degrees.
    void drawArc(CDrawContext& context, float share, double width, CColor color) const {
        const CRect circle{size.left - kOverhang, size.top - kOverhang, size.right + kOverhang, size.bottom + kOverhang};
        context.setLineWidth(width);
        context.setFrameColor(color);
        context.drawArc(circle, kStartDegrees, kSweepDegrees * share, kDrawStroked);
    }
};

CLimiterView::CLimiterView(const CRect& rect, ParameterProperty* release)
    : CView(rect),
      dial(SharedPointer<CView>::adopt(new CCircDial(CRect(90, 15, 106, 31).movedBy(rect.getTopLeft()), release))),
      meter(CRect(120, 14, 270, 34).movedBy(rect.getTopLeft())) {}

CLimiterView::~CLimiterView() = default;

void CLimiterView::setGainReduction(float gainFactor) {
    const float before = gain;
    if (gainFactor >= 0.0f)  // not NaN
        gain = gainFactor < gain ? gainFactor : gain + (gainFactor - gain) * kRecoveryFactor;
    if (gain != before)
        setDirty(true);
}

void CLimiterView::draw(CDrawContext* context) {
    drawSection(*context, size, "Output Limiter", kLineWidth, kSlate120Color);
    context->drawString("Release Time", CRect(3, 19, 82, 34).movedBy(size.getTopLeft()), true, TextAlign::Left);
    dial->draw(context);
    drawScale(*context);
    drawMeter(*context);
    setDirty(false);
}

void CLimiterView::drawScale(CDrawContext& context) const {
    selectSysPageFont(context, 8.0, kRegularFace);
    // 0 dB stands at the right end, -24 dB at the left: in a meter 150 wide, -12 dB lands 148 * 12
    // / 24 = 74 from the left.
    for (int db = 0; db >= -kRangeDb; db -= kScaleStepDb) {
        const double x = std::floor(meter.left + (meter.getWidth() - 2.0) * (db + kRangeDb) / kRangeDb);
        const CRect mark{x - 5.0, meter.bottom + 2.0, x + 5.0, meter.bottom + 11.0};
        context.drawString(std::to_string(db), mark, true, TextAlign::Center);
    }
}

void CLimiterView::drawMeter(CDrawContext& context) const {
    const CRect outline = pixelOutline(meter);
    context.setLineWidth(kLineWidth);
    context.setFrameColor(kSlate200Color);
    context.drawRect(outline, kDrawStroked);

    // A gain of 0.5 is 6.02 dB down, a quarter of the range, so the bar is about 37 of 148 long. A
    // gain of 0 gives infinity, which min() turns into the full length.
    const double length = std::min(-20.0 * std::log10(gain) / kRangeDb, 1.0) * (meter.getWidth() - 2.0);
    if (length > 0.5) {
        context.setFillColor(kSlate130Color);
        context.drawRect({outline.right - length, outline.top + 3.0, outline.right, outline.bottom - 3.0}, kDrawFilled);
    }
}

CMouseEventResult CLimiterView::onMouseDown(const CPoint& where, CButtonState buttons) {
    setDirty(true);
    return dial->onMouseDown(where, buttons);
}

CMouseEventResult CLimiterView::onMouseUp(const CPoint& where, CButtonState buttons) {
    setDirty(true);
    return dial->onMouseUp(where, buttons);
}

CMouseEventResult CLimiterView::onMouseMoved(const CPoint& where, CButtonState buttons) {
    setDirty(true);
    return dial->onMouseMoved(where, buttons);
}

CMouseEventResult CLimiterView::onMouseExited(const CPoint&, CButtonState) {
    if (CFrame* owner = getFrame())
        owner->setReadoutText("");
    return kMouseHandled;
}

bool CLimiterView::attached(CView* container) {
    dial->attached(container);
    return CView::attached(container);
}

bool CLimiterView::removed(CView* container) {
    dial->removed(container);
    return CView::removed(container);
}

// Nothing else draws the dial, so its dirty flag is carried over to this view, whose draw() clears
// both.
void CLimiterView::serveUpdateRequests() {
    CView::serveUpdateRequests();
    dial->serveUpdateRequests();
    if (isVisible() && dial->isDirty())
        setDirty(true);
}

}  // namespace Moxel
