#pragma once

#include "CORE/CriticalSection.h"
#include "effects/impulse/DecodedSamples.h"
#include "gui/CView.h"
#include "platform/ipp/Vector.h"

namespace Moxel {

/// [gui] Draws an impulse: for each pixel column a line from its lowest to its highest sample.
class CFXImpulseScope : public CView {
public:
    explicit CFXImpulseScope(const CRect& rect);

    /// [any but audio] Shown from the next idle tick on.
    void buildOverview(StereoSpan impulse);
    /// [any but audio]
    std::vector<FloatRange> getOverview() const;

    void draw(CDrawContext* context) override;

private:
    const int columnCount;
    mutable Core::CriticalSection overviewLock;
    std::vector<FloatRange> overview;
};

}  // namespace Moxel
