#pragma once

#include "gui/CView.h"

class ParameterProperty;

namespace Moxel {

/// [gui] The output limiter's release dial and a bar of its gain reduction.
class CLimiterView final : public CView {
public:
    CLimiterView(const CRect& rect, ParameterProperty* release);
    ~CLimiterView() override;

    /// More reduction shows at once, less gradually.
    void setGainReduction(float gainFactor);

    void draw(CDrawContext* context) override;

    // The dial draws beyond its own rectangle, so it is no child view: this view stands in for it.
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    bool attached(CView* container) override;
    bool removed(CView* container) override;
    void serveUpdateRequests() override;

private:
    class CCircDial;

    void drawScale(CDrawContext& context) const;
    void drawMeter(CDrawContext& context) const;

    SharedPointer<CView> dial;
    CRect meter;
    float gain = 1.0f;
};

}  // namespace Moxel
