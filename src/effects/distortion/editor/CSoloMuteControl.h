#pragma once

#include "gui/CBitmap.h"
#include "gui/controls/ParameterFollower.h"

namespace Moxel {

/// [gui] A double button, mute on the left and solo on the right, whose lamps fade.
class CSoloMuteControl final : public ParameterFollower<CView> {
public:
    /// Each bitmap has the unlit button above the lit one.
    CSoloMuteControl(const CRect& rect, CBitmap* soloBitmap, CBitmap* muteBitmap, ParameterProperty* soloParameter,
                     ParameterProperty* muteParameter);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    void parameterChanged(ParameterProperty*) override { setDirty(true); }

private:
    struct Button {
        ParameterProperty* parameter;
        SharedPointer<CBitmap> bitmap;
        const char* readout;
        CRect area;
        int level = 0;  ///< of the lamp, 0..255

        void drawUnlit(CDrawContext* context) const;
        void drawLit(CDrawContext* context) const;
        /// Whether the lamp was or is now between dark and fully lit.
        bool fade();
    };

    const Button* buttonAt(const CPoint& where) const;

    Button mute;
    Button solo;
};

}  // namespace Moxel
