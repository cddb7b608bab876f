#pragma once

#include "gui/controls/CControl.h"

namespace Moxel {

/// [gui] A two-state button, whose bitmap holds the off frame above the on frame. It sets its parameter to 0 or 1.
class Moxel_ActionButton : public CControl {
public:
    enum class Mode : std::int32_t { Momentary = 0, Toggle = 1 };

    /// A frame height of 0 means half the bitmap. A full fade takes 360 ms / `fadeSpeed`.
    Moxel_ActionButton(const CRect& rect, ParameterProperty* parameter, CBitmap* background, std::int32_t frameHeight,
                       bool fade, float fadeSpeed);
    Moxel_ActionButton(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background,
                       std::int32_t frameHeight, bool fade, float fadeSpeed);

    void setMode(Mode newMode) { mode = newMode; }
    /// Where the off frame lies in the bitmap.
    void setFrameOffset(const CPoint& offset) { frameOffset = offset; }
    bool isOn() const { return state; }

    /// Above 0.5 is on.
    void setValue(float newValue) override;
    void parameterChanged(ParameterProperty* changed) override;
    /// A button neither takes the focus nor tells its listener.
    void beginEdit() override { beginHostEdit(); }
    void endEdit() override { endHostEdit(); }
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    bool isTypeOf(std::string_view name) const override {
        return name == "Moxel_ActionButton" || CControl::isTypeOf(name);
    }
    const char* getClassName() const override { return "Moxel_ActionButton"; }
    CView* newCopy() const override { return new Moxel_ActionButton(*this); }

private:
    static constexpr float kOpaque = 255.0f;

    void fitButtonRect();
    void switchTo(bool on);
    void drawFading(CDrawContext* context, const CPoint& onFrame);

    CRect buttonRect;  ///< where a frame is drawn and where clicks count
    bool state = false;
    Mode mode = Mode::Toggle;
    std::int32_t frameHeight;
    float alpha = kOpaque;  ///< of the on frame
    std::int32_t lastTick = 0;
    bool fade;
    float fadeSpeed;
    CPoint frameOffset;
};

}  // namespace Moxel
