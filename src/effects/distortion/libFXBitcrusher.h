#pragma once

#include "dsp/CFXBase.h"

namespace libFX {

/// Coarsens a signal in height (a quantiser) and in time (a sample-and-hold), and mixes it with the input.
class libFXBitcrusher : public CFXBase {
public:
    enum Parameter {
        kBitsAmount,  ///< 0..1: from 2 to 16002 levels in each unit; 1 switches the quantiser off
        kRate,        ///< up to 44100; a position on a curve rather than a true rate
        kMix,
    };

    libFXBitcrusher() { updateCurves(); }

    void process(const StereoBuffer& in, StereoBuffer& out, int frames) override;
    void setSampleRate(float rate) override;
    void setParameter(int index, float value) override;
    void reset() override { heldLeft = heldRight = holdPhase = 0.0f; }

private:
    void updateCurves();
    float quantize(float sample) const;

    float bitsAmount = 1.0f;
    float rateHz = 1.0f;
    float mix = 1.0f;
    float heldLeft = 0.0f;
    float heldRight = 0.0f;
    float levels = 0.0f;
    float levelStep = 0.0f;
    float holdIncrement = 0.0f;  ///< for each sample at the reference rate
    float holdPhase = 0.0f;
    float rateRatio = 1.0f;
};

}  // namespace libFX
