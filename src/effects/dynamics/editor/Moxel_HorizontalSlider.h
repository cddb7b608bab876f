#pragma once

#include "gui/controls/CControl.h"
#include "gui/controls/ControlInfo.h"

#include <optional>

namespace Moxel {

/// [gui] A handle that is dragged from left to right. The control's value is the handle's position, from 0 to 1.
class Moxel_HorizontalSlider : public CControl {
public:
    struct CInfo final : Moxel_ObjectConstructorInfoBase {
        CBitmap* background = nullptr;
        CBitmap* handle = nullptr;
        /// The range of the handle's left edge, in pixels from the control's.
        int startOffset = 0;
        int endOffset = 0;
        CRect mouseRect;  ///< when empty, the whole control

        CControl* create() override { return createFrom<Moxel_HorizontalSlider>(*this); }
    };

    explicit Moxel_HorizontalSlider(const CInfo& info);
    /// The copy edits the same parameter.
    Moxel_HorizontalSlider(const Moxel_HorizontalSlider& other);

    void parameterChanged(ParameterProperty* changed) override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    using CControl::onWheel;
    bool onWheel(const CPoint& where, float distance, CButtonState buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == getClassName() || CControl::isTypeOf(name); }
    const char* getClassName() const override { return "Moxel_HorizontalSlider"; }
    CView* newCopy() const override { return new Moxel_HorizontalSlider(*this); }

protected:
    /// The scale: where the parameter's value lies, and the reverse. Here that is its normalised value.
    virtual float positionOf(const ParameterProperty& source) const;
    virtual void setFromPosition(ParameterProperty& target, float position) const;

    /// Puts the handle at the parameter's value without a glide. A class with its own scale ends its construction so.
    void jumpToParameter();

private:
    CRect handleRect() const;
    void moveTo(double position);

    SharedPointer<CBitmap> handle;
    int startOffset;
    int travel;
    double shown = 0.0;                // glides to the value
    std::optional<double> grabOffset;  // during a drag: the pointer's distance from the handle's left edge
};

}  // namespace Moxel
