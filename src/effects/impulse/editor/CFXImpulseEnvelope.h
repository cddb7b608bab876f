#pragma once

#include "CORE/Bytes.h"
#include "gui/CColor.h"
#include "gui/controls/CControl.h"

#include <array>
#include <optional>

namespace Moxel {

/// [gui] Shows the envelope that shapes the impulse. Its three points are dragged to set levels and times, and the
/// two segments between them are dragged up or down to bend them.
class CFXImpulseEnvelope : public CControl {
public:
    static constexpr int32_t kTag = Core::fourCC("ENV");

    /// From left to right.
    enum Element { kStartPoint, kAttackSegment, kAttackPoint, kReleaseSegment, kReleasePoint, kElementCount };

    /// A null parameter can't be edited and counts as 0.
    CFXImpulseEnvelope(const CRect& rect, ParameterProperty* startLevel, ParameterProperty* attackLevel,
                       ParameterProperty* attackCurve, ParameterProperty* attackTime, ParameterProperty* releaseLevel,
                       ParameterProperty* releaseCurve, ParameterProperty* releaseTime);

    std::optional<Element> elementAt(const CPoint& where) const;

    void parameterChanged(ParameterProperty* changed) override;
    /// Of the element that is dragged, or else under the mouse.
    void updateValueReadout() override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;

    bool isTypeOf(std::string_view name) const override {
        return name == "CFXImpulseEnvelope" || CControl::isTypeOf(name);
    }
    const char* getClassName() const override { return "CFXImpulseEnvelope"; }
    CView* newCopy() const override { return new CFXImpulseEnvelope(*this); }

private:
    /// A point has a level and maybe a time; a segment has a curve.
    struct Parameters {
        ParameterProperty* curve = nullptr;
        ParameterProperty* level = nullptr;
        ParameterProperty* time = nullptr;

        std::array<ParameterProperty*, 3> all() const { return {curve, level, time}; }
    };

    /// Turns the mouse's way up or down into a curve's normalised value, which rests a while at "straight".
    struct Bend {
        Bend() = default;
        Bend(const CPoint& where, CButtonState pressed, float startValue, bool segmentRises);

        float valueAt(const CPoint& where, CButtonState held);

        CPoint pressPoint;
        CPoint lastPoint;
        CButtonState buttons = 0;
        float origin = 0.0f;  ///< the value at `pressPoint`, with the rest at "straight" counted in
        float valuePerPixel = 0.0f;
        float direction = 1.0f;
    };

    void updateGeometry();
    CRect handleOf(Element point) const;
    bool isOnSegment(Element segment, const CPoint& where) const;
    void drawSegment(CDrawContext& context, Element segment) const;
    CColor colorOf(Element element) const;

    void beginDrag(Element element);
    void endDrag();
    void dragPoint(Element point, const CPoint& where);
    void dragSegment(Element segment, const CPoint& where, CButtonState buttons);
    void setHovered(std::optional<Element> element);

    std::array<Parameters, kElementCount> parameters;
    std::array<CPoint, kElementCount> points;  ///< a segment runs between those of its neighbours
    CRect area;
    std::optional<Element> dragged;
    std::optional<Element> hovered;
    Bend bend;
};

}  // namespace Moxel
