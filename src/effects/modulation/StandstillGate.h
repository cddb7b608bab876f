#pragma once

#include "effects/modulation/GlidingValue.h"

/// [audio] A factor that fades a modulation out while its oscillator all but stands still, and in again.
class StandstillGate : public GlidingValue {
public:
    StandstillGate() : GlidingValue(1.0f, kShare) {}

    void setFrequency(float hertz) { setTarget(hertz <= kStandstillHz ? 0.0f : 1.0f); }

private:
    static constexpr double kStandstillHz = 0.0101;
    static constexpr double kShare = 1.1e-4;
};
