#pragma once

#include "effects/dynamics/editor/MeteredEditor.h"

class CFXLimiter;

namespace Moxel {

/// [gui] The view of YOX Limiter: the release knob and a long gain-reduction meter.
class CFXLimiterEditor final : public MeteredEditor {
public:
    explicit CFXLimiterEditor(CFXLimiter* effect);

    CView* newCopy() const override { return new CFXLimiterEditor(*this); }

private:
    void updateMeters() override;

    CFXLimiter* limiter;
    SharedPointer<Moxel_SimpleLED_VU2> reductionMeter;
};

}  // namespace Moxel
