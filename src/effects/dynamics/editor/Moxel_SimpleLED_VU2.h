#pragma once

#include "editor/MeterBallistics.h"
#include "gui/CBitmap.h"
#include "gui/CView.h"

#include <span>
#include <vector>

namespace Moxel {

/// [gui] One or two bars of LEDs with a peak hold. The dark bars are part of the background: the meter adds pieces of a
/// picture of the lit bar to them.
class Moxel_SimpleLED_VU2 final : public CView {
public:
    /// Where a bar starts. From the left it shows a level; from elsewhere, how far a gain factor has fallen below 1.
    enum class Orientation { FromLeft = 1, FromTop = 2, FromRight = 3 };

    /// The margins are the pixels before the first segment and after the last.
    Moxel_SimpleLED_VU2(const CRect& rect, int channelCount, Orientation orientation, int pitch, int startMargin,
                        int endMargin, CBitmap* leds);

    void setRange(float decibels) { range = decibels; }
    /// A view that is redrawn with the meter.
    void setLinkedView(CView* view) { linkedView = view; }

    /// One linear reading for each channel.
    void setLevels(std::span<const float> levels);

    void draw(CDrawContext* context) override;

    bool isTypeOf(std::string_view name) const override { return name == getClassName() || CView::isTypeOf(name); }
    const char* getClassName() const override { return "Moxel_SimpleLED_VU2"; }
    CView* newCopy() const override { return new Moxel_SimpleLED_VU2(*this); }

private:
    struct Channel {
        CRect rect;
        MeterBallistics bar;
    };

    /// A count of segments: whole ones, and the brightness of the rest.
    struct Segments {
        int whole;
        uint8_t restAlpha;
    };

    bool showsReduction() const { return orientation != Orientation::FromLeft; }
    bool isVertical() const { return orientation == Orientation::FromTop; }
    Segments segmentsFor(float decibels) const;
    void drawBar(CDrawContext* context, const Channel& channel) const;
    /// Lights the pixels between two distances from the edge where the bar starts.
    void light(CDrawContext* context, const CRect& bar, int from, int to, uint8_t alpha) const;

    SharedPointer<CBitmap> leds;
    SharedPointer<CView> linkedView;
    std::vector<Channel> channels;
    Orientation orientation;
    int pitch;
    int startMargin;
    int endMargin;
    int segmentCount;
    float range = 90.0f;
};

}  // namespace Moxel
