#pragma once

#include "effects/impulse/IImpulseEditorInterface.h"
#include "gui/CView.h"

namespace Moxel {

/// [gui] Lies over the painted "Load" button. A click makes it flash and asks for an impulse file.
class CImpulsePicker : public CView {
public:
    /// Without a processor the choice is only remembered. A picker with a picture shows that and doesn't flash.
    CImpulsePicker(const CRect& rect, IImpulseEditorInterface* processor, CBitmap* picture = nullptr);

    /// Modal; starts in the folder of the file that was chosen last.
    void openDialog();

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;

private:
    IImpulseEditorInterface* editorInterface;
    int flash = 0;
};

}  // namespace Moxel
