#pragma once

#include "gui/CBitmap.h"
#include "gui/controls/CControl.h"

namespace Moxel {

/// [gui] A horizontal range between two parameters: a handle for each, and lit LEDs between the handles.
class CDualSlider : public CControl {
public:
    /// `track` is where `bar`, the picture of all LEDs lit, lies; the insets are its pixels before the first segment and
    /// after the last. The handles' centres move from the left edge of `travel` to the right one.
    CDualSlider(const CRect& rect, const CRect& track, const CRect& travel, int segmentPitch, int startInset,
                int endInset, ParameterProperty* lowParameter, ParameterProperty* highParameter, CBitmap* bar,
                CBitmap* handle);

    void parameterChanged(ParameterProperty* changed) override;
    void updateValueReadout() override;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == "CDualSlider" || CControl::isTypeOf(name); }
    const char* getClassName() const override { return "CDualSlider"; }
    CView* newCopy() const override { return new CDualSlider(*this); }

private:
    struct Handle {
        ParameterProperty* parameter;
        float target = 1.0f;  ///< the parameter's normalised value
        float shown = 1.0f;   ///< glides towards the target
    };

    void showTargets();
    /// False once both handles have arrived.
    bool glide();
    CRect handleRect(float position) const;
    float draggedPosition(double x) const;
    void drawBar(CDrawContext* context) const;

    Handle low;
    Handle high;
    ParameterProperty* dragged = nullptr;
    CPoint pressPoint;

    CRect track;
    CRect travel;
    int pitch;
    int startInset;
    int endInset;
    int segmentCount;
    SharedPointer<CBitmap> barBitmap;
    SharedPointer<CBitmap> handleBitmap;
};

}  // namespace Moxel
