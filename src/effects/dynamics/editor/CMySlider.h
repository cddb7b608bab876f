#pragma once

#include "dsp/FastMath.h"
#include "effects/dynamics/editor/Moxel_HorizontalSlider.h"
#include "framework/ParameterProperty.h"

namespace Moxel {

/// [gui] The threshold slider: it sets a linear level on a scale from -48 to 0 dB.
class CMySlider final : public Moxel_HorizontalSlider {
public:
    explicit CMySlider(const CInfo& info) : Moxel_HorizontalSlider(info) { jumpToParameter(); }

    CView* newCopy() const override { return new CMySlider(*this); }

private:
    static constexpr float kLowestDb = -48.0f;

    float positionOf(const ParameterProperty& source) const override {
        return 1.0f - std::max(kLowestDb, fastmath::gainToDb(source.getValue())) / kLowestDb;
    }

    void setFromPosition(ParameterProperty& target, float position) const override {
        target.setValue(fastmath::dbToGain((1.0f - position) * kLowestDb));
    }
};

}  // namespace Moxel
