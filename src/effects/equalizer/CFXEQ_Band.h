#pragma once

#include "dsp/StereoFrame.h"
#include "effects/equalizer/EqBandDesign.h"
#include "effects/equalizer/EqParameters.h"

namespace Eq {
class Cascade;
}

/// [audio] One band of the equalizer: a stereo biquad whose coefficients follow its settings at once.
class CFXEQ_Band {
public:
    /// Takes a plain value. The switch clears the filter, whichever way it is set.
    void setParameter(Eq::BandParameter which, float value);
    void setSampleRate(float rate);
    void reset() { x1 = x2 = y1 = y2 = StereoFrame{}; }
    bool isEnabled() const { return enabled; }

    /// Direct form I. The equalizer runs its bands through `Eq::filterInSeries`, which gives the same output.
    StereoFrame process(StereoFrame x) {
        const StereoFrame y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2 + kDenormalGuard;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    friend class Eq::Cascade;  // runs several bands side by side, with the same arithmetic

    static constexpr float kDenormalGuard = 1e-24f;

    void designCoefficients();

    StereoFrame b0{}, b1{}, b2{}, a1{}, a2{};
    StereoFrame x1{}, x2{}, y1{}, y2{};

    float sampleRate = 44100.0f;
    EqBandType type = EqBandType::Peak;
    float frequency = 220.0f;
    float q = 1.0f;
    float gainDb = 0.0f;
    bool enabled = true;
};
