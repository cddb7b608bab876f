#pragma once

#include "gui/CColor.h"
#include "gui/controls/CControl.h"
#include "gui/controls/ValueDrag.h"

namespace Moxel {

/// [gui] A knob whose handle, a line or a small bitmap, travels on a circle. It follows the mouse around its centre, or
/// in a straight line while Alt is held, and reports to its listener only.
///
/// Angles are in radians, counter-clockwise from three o'clock.
class CKnob : public CControl {
public:
    CKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, CBitmap* background, CBitmap* handle,
          const CPoint& offset = {});
    CKnob(const CKnob& other);
    ~CKnob() override;

    /// The two angle setters also fit the angles to the value range of that moment.
    void setStartAngle(float angle);
    float getStartAngle() const { return startAngle; }
    void setRangeAngle(float angle);
    float getRangeAngle() const { return rangeAngle; }

    /// Where the handle is, from the view's top left corner.
    CPoint valueToPoint() const;
    /// The value whose angle points there; in the dead zone, the nearer end.
    float valueFromPoint(const CPoint& point) const;

    void setInsetValue(std::int32_t pixels) { inset = pixels; }
    std::int32_t getInsetValue() const { return inset; }
    void setColorShadowHandle(CColor color);
    CColor getColorShadowHandle() const { return colorShadowHandle; }
    void setColorHandle(CColor color);
    CColor getColorHandle() const { return colorHandle; }
    /// Also moves the inset so that the handle clears the rim.
    void setHandleBitmap(CBitmap* bitmap);
    CBitmap* getHandleBitmap() const { return handleBitmap; }
    /// How many times slower a fine drag is.
    void setZoomFactor(float factor) { zoomFactor = factor; }
    float getZoomFactor() const { return zoomFactor; }
    virtual void drawHandle(CDrawContext* context);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    using CControl::onWheel;
    bool onWheel(const CPoint& where, float distance, CButtonState buttons) override;
    int onKeyDown(const KeyCode& key) override;
    bool isTypeOf(std::string_view name) const override { return name == "CKnob" || CControl::isTypeOf(name); }
    const char* getClassName() const override { return "CKnob"; }
    CView* newCopy() const override { return new CKnob(*this); }

protected:
    /// Moves the value by wheel notches or key presses, of `increment` each, as one whole edit.
    virtual void nudge(float notches, float increment);
    float valuePerPixel(float rangePixels, bool fine) const;

    CPoint offset;  ///< into the background
    std::int32_t inset = 3;
    ValueDrag drag;

private:
    void fitAnglesToRange();
    void dragInCircle(const CPoint& where);

    CColor colorHandle = kWhiteColor;
    CColor colorShadowHandle = kGreyColor;
    SharedPointer<CBitmap> handleBitmap;
    float startAngle;
    float rangeAngle;
    float valuePerRadian = 0.0f;
    float valueAtZeroAngle = 0.0f;
    float radius;
    float zoomFactor = ValueDrag::kDefaultZoomFactor;
    float lastCircularValue = 0.0f;
    bool modeLinear = false;
};

}  // namespace Moxel
