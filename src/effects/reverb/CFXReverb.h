#pragma once

#include "effects/reverb/ReverbEffect.h"

/// The processor of YOX Grimeroom: a room whose combs are detuned and whose all-passes are swept, in audible steps.
class CFXReverb : public ReverbEffect {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kTime, kPreDelay, kDamp, kColor, kMod, kWidth, kMix };

    CFXReverb();

    double getTailFrames() const override;

private:
    void applyParameter(uint32_t id, float value) override;
};
