#pragma once

#include "gui/controls/ParameterFollower.h"

namespace Moxel {

/// [gui] The compressor's transfer curve, in decibels. It glides to new settings over a few redraws.
class CRatioDisplay final : public ParameterFollower<CView> {
public:
    CRatioDisplay(const CRect& rect, ParameterProperty* ratio, ParameterProperty* threshold);

    void parameterChanged(ParameterProperty* changed) override;
    void draw(CDrawContext* context) override;

private:
    struct Glide {
        float shown;
        float target = shown;

        /// True while there is further to go.
        bool step();
    };

    ParameterProperty* ratioParameter;
    ParameterProperty* thresholdParameter;
    Glide slope{0.1f};
    Glide threshold{49.0f};  // decibels below full scale
    float range = 0.0f;      // decibels across the view
};

}  // namespace Moxel
