#pragma once

#include "gui/CView.h"

class CFXImpulse;

namespace Moxel {

/// [gui] The system page's check box for "High Performance Mode": whether a worker thread convolves the tail.
class CMTOptionView : public CView {
public:
    CMTOptionView(const CRect& rect, CFXImpulse& processor);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseEntered(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;

private:
    CMouseEventResult showReadout(const char* text);

    CFXImpulse& effect;
    bool optionOn;
    CRect box;
    CRect textRect;
};

}  // namespace Moxel
