/*
 * Scales a signal by a gain made from a sine carrier and a gliding strength, with the carrier and
 * its gate held at one frequency.
 */
#include "effects/modulation/CFXRingMod.h"

namespace DSP::FX {
namespace {

constexpr float kLowestHz = 0.01f;
constexpr float kInitialHz = 2000.0f;
constexpr float kHighestHz = 16000.0f;

}  // namespace

CFXRingMod::CFXRingMod() {
    setParameter(kFrequency, kInitialHz);
}

void CFXRingMod::setParameter(int index, float value) {
    if (index == kFrequency) {
        const float hertz = std::clamp(value, kLowestHz, kHighestHz);
        carrier.setFrequency(hertz);
        gate.setFrequency(hertz);
    } else if (index == kStrength) {
        strength.setTarget(std::clamp(value, -1.0f, 1.0f));
    }
}

void CFXRingMod::setSampleRate(float rate) {
    sampleRate = rate;
    carrier.setSampleRate(rate);
    reset();
}

void CFXRingMod::reset() {
    carrier.reset();
    gate.jumpToTarget();
}

// At a strength of 0.5 a carrier value of 1 halves the sample, and -1 raises it to 1.5 times.
void CFXRingMod::processSample(const float* in, float* out) {
    *out = (1.0f - carrier.nextValue() * strength.next()) * *in;
}

}  // namespace DSP::FX
