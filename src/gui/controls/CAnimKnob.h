#pragma once

#include "gui/controls/CKnob.h"
#include "gui/controls/IMultiBitmapControl.h"

namespace Moxel {

/// [gui] A knob that shows its value as one frame of a film strip.
class CAnimKnob : public CKnob, public IMultiBitmapControl {
public:
    /// The frames are as high as the view.
    CAnimKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background,
              const CPoint& offset = {});
    /// `frameCount` only counts where the strip and the frame height do not settle it.
    CAnimKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, std::int32_t frameCount,
              double frameHeight, CBitmap* background, const CPoint& offset = {});

    /// Also counts the frames anew.
    void setHeightOfOneImage(double height) override;

    void draw(CDrawContext* context) override;
    /// False for a change too small to move the handle point.
    bool isDirty() const override;
    bool isTypeOf(std::string_view name) const override { return name == "CAnimKnob" || CKnob::isTypeOf(name); }
    const char* getClassName() const override { return "CAnimKnob"; }
    CView* newCopy() const override { return new CAnimKnob(*this); }

protected:
    CPoint lastDrawnPoint;
};

}  // namespace Moxel
