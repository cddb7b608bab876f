#pragma once

#include "gui/controls/ParameterFollower.h"

#include <array>
#include <optional>

namespace Moxel {

/// [gui] Shows three bands as blocks over frequency and gain. The splits between them are dragged sideways and their
/// gains up and down; a middle click resets a gain.
class CMBDisplay final : public ParameterFollower<CView> {
public:
    static constexpr int kBandCount = 3;

    CMBDisplay(const CRect& rect, ParameterProperty* lowerSplit, ParameterProperty* upperSplit,
               std::array<ParameterProperty*, kBandCount> gains);

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    void parameterChanged(ParameterProperty*) override { setDirty(true); }

private:
    struct Drag {
        ParameterProperty* parameter;
        CPoint anchor;  ///< where the buttons last changed; fine movement counts from here
        CButtonState buttons;
        float limitHertz;  ///< keeps a split's marker clear of the other one
    };

    // The axes
    float xOf(float hertz) const;
    float yOf(float decibels) const;
    float frequencyAt(double x) const;
    float gainAt(double y) const;

    float markerOf(const ParameterProperty* split) const;
    CRect bandRect(int band) const;
    CRect handleRect(int band) const;

    // What is under the mouse; null for nothing.
    ParameterProperty* splitNear(double x) const;
    ParameterProperty* gainOfColumn(double x) const;
    ParameterProperty* gainOfHandle(const CPoint& where) const;

    bool isSplit(const ParameterProperty* parameter) const {
        return parameter == lowerSplit || parameter == upperSplit;
    }
    float limitFor(const ParameterProperty* split) const;
    void dragTo(const CPoint& where, CButtonState buttons);
    void resetGain(ParameterProperty* gain);
    /// Sets the cursor and the readout; null clears them.
    void pointAt(ParameterProperty* parameter);

    void drawGrid(CDrawContext& context) const;
    void drawScales(CDrawContext& context) const;
    void drawBand(CDrawContext& context, int band) const;
    void drawMarkers(CDrawContext& context) const;

    ParameterProperty* const lowerSplit;
    ParameterProperty* const upperSplit;
    const std::array<ParameterProperty*, kBandCount> gains;
    std::optional<Drag> drag;
};

}  // namespace Moxel
