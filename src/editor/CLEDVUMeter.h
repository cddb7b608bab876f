#pragma once

#include "editor/MeterBallistics.h"
#include "gui/CBitmap.h"
#include "gui/CView.h"

#include <array>
#include <cstdint>
#include <span>

namespace Moxel {

/// [gui] One or two columns of LEDs that light from the bottom up, with a peak hold. The dark columns are part of the
/// background: the meter adds rows of a picture of the lit column to them.
class CLEDVUMeter : public CView {
public:
    /// The insets are the pixels before the first segment and after the last. Without `right`, both use `left`.
    CLEDVUMeter(const CRect& rect, int channelCount, int segmentPitch, int startInset, int endInset, CBitmap* left,
                CBitmap* right);

    /// Before the first reading: the decibels shown below and above full scale, and the share of the segments that
    /// the former get.
    void setScale(float rangeDb, float headroomDb = kDefaultHeadroomDb, float shareBelowZero = kDefaultShare);

    /// One linear reading for each channel.
    void setLevels(std::span<const float> values);

    void draw(CDrawContext* context) override;

    bool isTypeOf(std::string_view name) const override { return name == "CLEDVUMeter" || CView::isTypeOf(name); }
    const char* getClassName() const override { return "CLEDVUMeter"; }
    CView* newCopy() const override { return new CLEDVUMeter(*this); }

protected:
    /// How far a linear value reaches into the scale, in decibels from the dark end.
    virtual float toLevel(float value) const;
    /// The part of a column between two distances from the edge where it starts.
    virtual CRect rowsOf(const CRect& column, int from, int to) const;

    float range = 90.0f;

private:
    static constexpr float kDefaultHeadroomDb = 6.0f;
    static constexpr float kDefaultShare = 0.857f;

    struct MeterChannel {
        SharedPointer<CBitmap> bitmap;
        CRect column;
        MeterBallistics bar{};
    };

    /// The last segment that is fully lit, and how bright the one after it is.
    struct Position {
        int segment;
        uint8_t nextAlpha;
    };

    Position positionOf(float level) const;
    CRect segmentRows(const CRect& column, int segment) const;
    void drawLevelBar(CDrawContext* context, const MeterChannel& channel) const;

    std::array<MeterChannel, 2> channels;
    std::size_t channelCount;
    int pitch;
    int startInset;
    int endInset;
    int segmentCount;
    float headroom = kDefaultHeadroomDb;
    float belowZeroShare = kDefaultShare;
};

}  // namespace Moxel
