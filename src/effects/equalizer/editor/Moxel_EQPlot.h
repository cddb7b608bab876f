#pragma once

#include "effects/equalizer/EqBandDesign.h"
#include "effects/equalizer/editor/FrequencyAxis.h"
#include "gui/CRect.h"

#include <vector>

namespace Moxel {

class CDrawContext;

class IPlotFunctionCallback {
public:
    virtual ~IPlotFunctionCallback() = default;

    /// In Hz.
    virtual float frequencyAtPosition(float position, float width) const = 0;
};

/// [gui] The summed response of a set of bands, the plot's "functions", as one curve that is filled towards 0 dB. It
/// looks the same at every host rate. A band is evaluated again only after it has changed.
class Moxel_EQPlot : public IPlotFunctionCallback {
public:
    void setFunctionCount(int count);
    void setFrequency(int index, float hertz) { change(index).frequency = hertz; }
    void setGain(int index, float decibels) { change(index).gainDb = decibels; }
    /// As `mapEqQ` gives it.
    void setWidth(int index, float width) { change(index).width = width; }
    void setType(int index, EqBandType type) { change(index).type = type; }
    void setFunctionEnabled(int index, bool on);

    /// The level at the top edge; its negative is at the bottom.
    void setRange(float decibels);
    /// Set these two before the first `draw`.
    void setMinFrequency(float hertz) { axis.minHz = hertz; }
    void setMaxFrequency(float hertz) { axis.maxHz = hertz; }
    void setClosed(bool on) { closed = on; }

    float frequencyAtPosition(float position, float width) const override { return axis.frequencyAt(position, width); }

    /// In the context's frame colour, fill colour and line width. The curve may run above and below the rectangle.
    void draw(CDrawContext* context, const CRect& rect);

    /// Fades the fill towards 0 dB, whatever the fill colour's alpha.
    bool gradientFill = false;

private:
    struct Function {
        EqBandType type = EqBandType::Peak;
        float frequency = 0.0f;
        float width = 0.0f;
        float gainDb = 0.0f;
        bool enabled = true;
        bool dirty = true;
        std::vector<float> responseDb;  ///< by pixel column
    };

    Function& change(int index);
    void evaluate(Function& function, double width);
    void sumUp(const CRect& rect);

    std::vector<Function> functions;
    std::vector<CPoint> points;
    CRect plottedRect;
    FrequencyAxis axis{22.0f, 18000.0f};
    float rangeDb = 20.0f;
    bool closed = true;
    bool sumDirty = true;
};

}  // namespace Moxel
