#pragma once

#include "gui/controls/CAnimKnob.h"
#include "gui/controls/ControlInfo.h"

#include <memory>

namespace Moxel {

/// [gui] The knob of a parameter. It is dragged up and down, finely with shift or the right button, cross-fades between
/// the two frames of its film strip around the value, and glides towards values that come from elsewhere.
class Moxel_AnimKnob : public CAnimKnob {
public:
    struct CInfo;

    /// With a parameter, the tag becomes its numeric id.
    explicit Moxel_AnimKnob(const CInfo& info);
    /// This knob has a circular hit area and does not glide.
    Moxel_AnimKnob(const CRect& rect, CControlListener* listener, std::int32_t tag, std::int32_t frameCount,
                   double frameHeight, CBitmap* background, const CPoint& offset, ParameterProperty* parameter);
    Moxel_AnimKnob(const Moxel_AnimKnob& other);
    ~Moxel_AnimKnob() override;

    /// A drag rests on the snap value for twice the snap width of its travel.
    void setSnapValue(float position) { behaviour.snapValue = position; }
    void setSnapWidth(float halfWidth) { behaviour.snapWidth = halfWidth; }
    void setSnapEnabled(bool on) { behaviour.snapEnabled = on; }
    /// Pixels of drag for the whole range; 0 means 200.
    void setDragRange(float pixels) { behaviour.dragRange = pixels; }
    /// Step i is the parameter's minimum plus i. With fewer than two steps the knob moves freely.
    void setStepped(bool on);
    void setStepCount(std::int32_t positions) { behaviour.stepCount = positions; }
    /// Keeps an object alive for as long as the knob.
    void setOwnedObject(CBaseObject* object);
    void setViewSizeAndBuffer(const CRect& rect);
    /// Upwards is positive.
    virtual double dragDistance(const CPoint& from, const CPoint& to) const { return from.y - to.y; }

    void setValue(float newValue) override;
    void parameterChanged(ParameterProperty* changed) override;
    void draw(CDrawContext* context) override;
    void setVisible(bool shown) override;
    bool hitTest(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    using CAnimKnob::onWheel;
    bool onWheel(const CPoint& where, float distance, CButtonState buttons) override;
    bool isTypeOf(std::string_view name) const override {
        return name == "Moxel_AnimKnob" || CAnimKnob::isTypeOf(name);
    }
    const char* getClassName() const override { return "Moxel_AnimKnob"; }
    CView* newCopy() const override { return new Moxel_AnimKnob(*this); }

protected:
    void nudge(float notches, float increment) override;

    float displayedValue = 0.0f;  ///< what the strip shows on its way to the value

private:
    struct Behaviour {
        float snapValue = 0.5f;
        float snapWidth = 0.03f;
        bool snapEnabled = false;
        float dragRange = ValueDrag::kDefaultRangePixels;
        std::int32_t hitRadius = 0;
        bool circularHitArea = true;
        bool resetOnRelease = false;
        bool stepped = false;
        std::int32_t stepCount = 0;
        bool animate = false;
    };
    class Buffer;

    void bindFirstParameter(ParameterProperty* first);
    bool hasSteps() const { return behaviour.stepped && behaviour.stepCount >= 2; }
    float lastStep() const { return static_cast<float>(behaviour.stepCount - 1); }
    float unsnapped(float position) const;
    double snapped(double position) const;
    void dragTo(const CPoint& where, CButtonState buttons);
    void commitValue();
    void glide();

    Behaviour behaviour;
    bool mouseDownActive = false;
    float partialNotches = 0.0f;  ///< what a finely turned wheel has gathered towards the next step
    SharedPointer<CBaseObject> ownedObject;
    std::unique_ptr<Buffer> buffer;
};

struct Moxel_AnimKnob::CInfo final : Moxel_ObjectConstructorInfoBase, CMultiBMPControlInfo {
    bool snapEnabled = false;
    float snapWidth = 0.05f;
    float snapValue = 0.5f;
    float zoomFactor = ValueDrag::kDefaultZoomFactor;
    float hitRadius = 0.0f;  ///< pixels; 0 means half the width
    bool circularHitArea = false;
    bool resetOnRelease = false;
    bool stepped = false;
    std::int32_t stepCount = 10;
    bool animate = true;
    ParameterProperty* redrawParameter = nullptr;  ///< its changes only redraw the knob

    Moxel_AnimKnob* create() override { return createFrom<Moxel_AnimKnob>(*this); }
};

}  // namespace Moxel
