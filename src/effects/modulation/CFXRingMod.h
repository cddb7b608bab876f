#pragma once

#include "dsp/Smoothing.h"
#include "effects/modulation/CFXBase.h"
#include "effects/modulation/CSineOSC.h"
#include "effects/modulation/StandstillGate.h"

#include <algorithm>

namespace DSP::FX {

/// Modulates a signal's level with a sine carrier. For one thread at a time; nothing allocates.
class CFXRingMod final : public CFXBase {
public:
    enum Parameter : int {
        kFrequency,  ///< of the carrier, 0.01 to 16000 Hz
        kStrength,   ///< -1..1; it glides
    };

    CFXRingMod();

    /// Other indices are ignored.
    void setParameter(int index, float value) override;

    /// Resets.
    void setSampleRate(float rate) override;

    /// Restarts the carrier. The strength stays where it has glided to.
    void reset() override;

    /// Bipolar: the gain swings round 1, by the strength.
    void processSample(const float* in, float* out) override;

    /// Unipolar: the gain dips from 1, by the strength, and a negative one counts as 0. At the lowest carrier
    /// frequency the modulation fades out.
    void processSampleStereo(const float* inL, const float* inR, float* outL, float* outR) override {
        const float depth = std::clamp(strength.next() * gate.next(), 0.0f, 1.0f);
        const auto gain = static_cast<float>(1.0 - (carrier.nextValue() + 1.0f) * 0.5 * depth);
        *outL = *inL * gain;
        *outR = *inR * gain;
    }

private:
    Generators::CSineOSC carrier;
    GlidingValue strength{0.0f, kRampStep};
    StandstillGate gate;
};

}  // namespace DSP::FX
