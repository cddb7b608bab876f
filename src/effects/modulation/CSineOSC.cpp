/*
 * Makes a sine by turning a point one sample's angle at a time, leaving trigonometry to changes of
 * frequency or phase. The float and double outputs turn separate points by the same coefficients.
 * Phase offsets and restarts move the float point alone.
 */
#include "effects/modulation/CSineOSC.h"

#include "dsp/FastMath.h"

#include <algorithm>
#include <numbers>

namespace DSP::Generators {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kNyquistMarginHz = 10.0;

}  // namespace

void CSineOSC::setFrequency(double hertz) {
    GeneratorBase::setFrequency(std::min(hertz, getSampleRate() * 0.5 - kNyquistMarginHz));
}

void CSineOSC::updateCoefficients() {
    const auto angle = static_cast<float>(kTwoPi * getFrequency() / getSampleRate());
    cosine = fastmath::cos(angle);
    sine = fastmath::sin(angle);
}

double CSineOSC::nextValueDouble() {
    doublePhasor.turn(cosine, sine);
    // The rounded x is stored back and feeds the next turn; y keeps its double precision.
    return doublePhasor.x = static_cast<float>(doublePhasor.x);
}

void CSineOSC::reset() {
    phasor = pending = {};
    doublePhasor = {};
    jumpPending = false;
    appliedOffset = 0.0;
}

void CSineOSC::setPhaseOffset(double cycles) {
    phaseOffset = cycles;
    pending = shifted(phasor, cycles);
    jumpPending |= cycles != appliedOffset;
    appliedOffset = cycles;
}

void CSineOSC::restartAtPhase(double cycles) {
    // Must come before the applied offset is zeroed: with 0.25 applied, a restart at 0.5 begins at
    // 0.25.
    phasor = pending = shifted({}, cycles);
    jumpPending = false;
    appliedOffset = 0.0;
}

CSineOSC::Phasor<float> CSineOSC::shifted(Phasor<float> from, double cycles) const {
    const auto angle = static_cast<float>(kTwoPi * static_cast<float>(cycles - appliedOffset));
    from.turn(fastmath::cos(angle), fastmath::sin(angle));
    return from;
}

}  // namespace DSP::Generators
