/*
 * Holds each picked sample until a phase accumulator passes 1, rounds it to a coarse grid and
 * blends it with the input. Setting a parameter recomputes the grid and the phase increment, so
 * the sample loop needs no curves.
 */
#include "effects/distortion/libFXBitcrusher.h"

#include "dsp/FastMath.h"

namespace libFX {
namespace {

constexpr float kReferenceRate = 44100.0f;

/// Falls from 1 at x = 0 to 0 at x = 1; the steeper, the more of that happens at the start.
float fallingCurve(float x, float steepness) {
    // With a steepness of 14, x = 0.5 already gives 1 - 7.5 / 8 = 0.0625.
    return 1.0f - (steepness + 1.0f) * x / (steepness * x + 1.0f);
}

}  // namespace

void libFXBitcrusher::process(const StereoBuffer& in, StereoBuffer& out, int frames) {
    if (getBypass()) {
        out.copyChannelsFrom(in, frames);
        return;
    }

    // Locals, which no store to the output can change.
    const float increment = holdIncrement * rateRatio;
    const float wet = mix;
    float phase = holdPhase;
    float left = heldLeft;
    float right = heldRight;

    for (int i = 0; i < frames; ++i) {
        const float dryLeft = in.left[i];
        const float dryRight = in.right[i];
        phase += increment;
        if (phase >= 1.0f) {
            left = quantize(dryLeft);
            right = quantize(dryRight);
            // Keeping the remainder makes the average hold length right for increments that do not
            // divide 1 evenly.
            phase = fastmath::fmod(phase, 1.0f);
        }
        out.left[i] = dryLeft + (left - dryLeft) * wet;
        out.right[i] = dryRight + (right - dryRight) * wet;
    }

    holdPhase = phase;
    heldLeft = left;
    heldRight = right;
}

inline float libFXBitcrusher::quantize(float sample) const {
    // Truncation goes towards zero: with 2 levels, 0.7 becomes 0.5, and all between -0.5 and 0.5
    // becomes 0.
    return bitsAmount < 1.0f ? fastmath::trunc(sample * levels) * levelStep : sample;
}

void libFXBitcrusher::setSampleRate(float rate) {
    CFXBase::setSampleRate(rate);
    setSilenceTimeout(1);
    // Keeps the hold time in seconds the same at other rates: at 88200 the phase advances half as
    // fast.
    rateRatio = kReferenceRate / rate;
}

void libFXBitcrusher::setParameter(int index, float value) {
    switch (index) {
    case kBitsAmount:
        bitsAmount = value;
        break;
    case kRate:
        rateHz = value;
        break;
    case kMix:
        mix = value;
        break;
    }
    updateCurves();
}

void libFXBitcrusher::updateCurves() {
    levels = fallingCurve(1.0f - bitsAmount, 500.0f) * 16000.0f + 2.0f;
    levelStep = 1.0f / levels;
    // The increment is at least 0.01, a hold of about 100 reference samples. A rate of 22050 gives
    // about 0.072, or every 14th sample.
    holdIncrement = fallingCurve(1.0f - rateHz / kReferenceRate, 14.0f) * 0.99f + 0.01f;
}

}  // namespace libFX
