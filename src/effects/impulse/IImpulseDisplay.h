#pragma once

#include "effects/impulse/DecodedSamples.h"

#include <string>

/// [any but audio] What the impulse reverb's processor tells its editor, on the thread that changed the impulse.
class IImpulseDisplay {
public:
    virtual void setImpulseOverview(StereoSpan raw) = 0;
    virtual void setImpulseName(const std::string& name) = 0;
    /// Modal.
    virtual void showImpulseLoadError() = 0;
    /// [gui] A load has begun: its outcome is to be asked for on the idle ticks until it ends.
    virtual void followImpulseLoad() = 0;

protected:
    ~IImpulseDisplay() = default;
};
