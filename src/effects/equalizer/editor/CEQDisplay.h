#pragma once

#include "effects/equalizer/EqParameters.h"
#include "effects/equalizer/editor/Moxel_EQPlot.h"
#include "gui/CBitmap.h"
#include "gui/controls/CControl.h"
#include "gui/controls/ControlInfo.h"

#include <array>

namespace Moxel {

/// [gui] The equalizer's response over a grid, with a handle for each band's frequency and gain, and a ring around it
/// for its Q. A fainter curve shows all bands, as modulated and whether they are on or not.
class CEQDisplay final : public CControl {
public:
    static constexpr int kMaxBands = 7;

    /// Both lists go by `Eq::BandParameter`, and own nothing. Every parameter is needed; an amount may be null.
    struct Band {
        std::array<ParameterProperty*, Eq::kParametersPerBand> parameters{};
        std::array<const float*, Eq::kParametersPerBand> modulationAmounts{};
    };

    struct CInfo final : Moxel_ObjectConstructorInfoBase {
        int bandCount = 0;
        std::array<Band, kMaxBands> bands{};

        CControl* create() override { return createFrom<CEQDisplay>(*this); }
    };

    explicit CEQDisplay(const CInfo& info);
    CEQDisplay(const CEQDisplay& other);

    /// Shows the first so many of the record's bands.
    void setBandCount(int count);

    /// Turns every boost into a cut and the reverse. Like the next, it reports no edit to the host.
    void flip();
    /// Leaves the band switches as they are.
    void resetBands();

    void draw(CDrawContext* context) override;
    void parameterChanged(ParameterProperty* changed) override;
    void updateValueReadout() override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    using CControl::onWheel;
    bool onWheel(const CPoint& where, float distance, CButtonState buttons) override;

    bool isTypeOf(std::string_view name) const override { return name == "CEQDisplay" || CControl::isTypeOf(name); }
    const char* getClassName() const override { return "CEQDisplay"; }
    CView* newCopy() const override { return new CEQDisplay(*this); }

private:
    enum class Part { None, Ring, Handle };

    struct Target {
        int band = 0;
        Part part = Part::None;

        bool operator==(const Target&) const = default;
    };

    /// What the mouse holds, from the press to the release.
    struct Gesture {
        Target target;
        bool dragging = false;  ///< not so after a click that resets
        CPoint downPosition;
        CPoint lastPosition;
        CPoint dragOffset;  ///< from the handle's centre to the mouse
        float startQ = 0.0f;
    };

    ParameterProperty* parameterOf(int band, Eq::BandParameter which) const { return bands[band].parameters[which]; }
    /// Frequency and gain of a handle, the Q of a ring; the rest is null.
    std::array<ParameterProperty*, 2> parametersOf(const Target& target) const;
    void applyToCurves(int band, Eq::BandParameter which);

    CPoint handleCentre(int band) const;
    Part partAt(int band, const CPoint& where) const;
    void updateHover(const CPoint& where, CButtonState buttons);
    void setHover(const Target& target);

    void beginGesture(const Target& target, const CPoint& where);
    void dragHandle(const CPoint& where);
    void dragRing(const CPoint& where);

    /// Into the picture of the curves, which the display lays over the grid.
    void paintCurves(int width, int height);
    void drawCurves(CDrawContext& context, const CRect& area);
    void drawBand(CDrawContext& context, int band) const;
    void drawValues(CDrawContext& context, int band) const;

    std::array<Band, kMaxBands> bands;
    int bandCount = 0;
    Moxel_EQPlot curve;
    Moxel_EQPlot modulatedCurve;
    CBitmap grid;
    CBitmap curves;
    bool curvesStale = true;
    Target hover;
    Gesture gesture;
};

}  // namespace Moxel
