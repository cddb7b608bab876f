/*
 * Produces a control signal one value a call, in one of eight waveforms, at a rate given directly
 * or derived from a tempo. The setters turn the settings into steps for each sample, and which
 * steps are refreshed depends on the waveform, so that must be current first. The sines, the
 * triangle and the falling ramp take a new phase offset through a landing point and a shared
 * pending flag, while the square has its phase overwritten at once. The random shapes ignore the
 * offset.
 */
#include "effects/modulation/ModulationLfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

using enum LfoWaveform;

constexpr double kTwoPi = 2 * std::numbers::pi;

/// Where a phase jump lands is kept in single precision, and inside the wave's range.
double toLandingPoint(double value) {
    return std::clamp(static_cast<float>(value), -1.0f, 1.0f);
}

/// Takes whole cycles off what lies above 1; 1 itself stays.
double withinOneCycle(double cycles) {
    // 2.5 becomes 0.5 and 2.0 becomes 1.0. Negative values pass through, so callers bound them.
    return cycles > 1.0 ? cycles - (fastmath::ceil(cycles) - 1.0) : cycles;
}

}  // namespace

double lfoSyncRate(int code, double bpm) {
    constexpr std::array kCyclesPerBeat{1.0 / 16, 1.0 / 12, 1.0 / 8, 1.0 / 4, 1.0 / 2, 1.0, 2.0, 4.0};
    constexpr std::array kPlainTripletDotted{1.0, 1.5, 2.0 / 3};
    constexpr int kNotes = kCyclesPerBeat.size();
    // Codes run through eight note lengths three times: plain, then times 1.5, then times 2/3. At
    // 120 bpm code 13 gives 2 * 1/2 * 1.5 = 1.5 Hz. A code outside 1 to 24 gives 1 Hz.
    if (code < 1 || code > 3 * kNotes)
        return 1.0;
    return bpm / 60.0 * kCyclesPerBeat[(code - 1) % kNotes] * kPlainTripletDotted[(code - 1) / kNotes];
}

void ModulationLfo::Partial::setStep(double radians) {
    cosine = std::cos(radians);
    sine = std::sin(radians);
}

bool ModulationLfo::Partial::shiftTo(double offset) {
    pending = running;
    if (offset == appliedOffset)
        return false;
    // Turns by the change alone: going from 0.25 to 0.75 is half a cycle.
    const double radians = kTwoPi * (offset - appliedOffset);
    const Phasor shifted = running.turned(std::cos(radians), std::sin(radians));
    pending = {toLandingPoint(shifted.x), toLandingPoint(shifted.y)};
    appliedOffset = offset;
    return true;
}

void ModulationLfo::setWaveform(LfoWaveform newWaveform) {
    if (newWaveform == waveform)
        return;
    waveform = newWaveform;
    // Must follow the assignment above, as must the refresh, which picks its steps by waveform.
    generator = generatorFor(waveform);
    refreshRate();
    restart();
}

void ModulationLfo::setFrequency(double hertz) {
    if (hertz == frequency)
        return;
    // The phase is left alone, so the wave carries on from where it is at the new speed.
    frequency = hertz;
    refreshRate();
}

void ModulationLfo::setSampleRate(double rate) {
    sampleRate = rate;
    refreshRate();
    restart();
}

void ModulationLfo::setPhase(double offsetInCycles) {
    phaseOffset = offsetInCycles;
    refreshPhase();
}

void ModulationLfo::restart() {
    for (Partial* partial : {&fundamental, &octave}) {
        partial->running = {};
        // Goes with the cleared phasor: the refresh below then turns it by the whole offset again.
        // The random state is not reset, so a restart does not repeat the sequence.
        partial->appliedOffset = 0.0;
    }
    triangle = {};
    phase = rampOffset = 0.0;
    phaseJumpPending = false;
    refreshPhase();
}

void ModulationLfo::restartIfSynced() {
    if (syncDivision != 0)
        restart();
}

void ModulationLfo::setSyncDivision(int code) {
    syncDivision = code;
    followTempo();
}

void ModulationLfo::setTempo(double bpm) {
    // The second test also catches NaN, which compares false with 0. A tempo of 0 is accepted and
    // gives a synced rate of 0.
    if (bpm < 0.0 || !std::isfinite(bpm))
        return;
    tempo = bpm;
    followTempo();
}

void ModulationLfo::followTempo() {
    if (syncDivision != 0)
        setFrequency(lfoSyncRate(syncDivision, tempo));
}

void ModulationLfo::refreshRate() {
    const double radians = kTwoPi * frequency / sampleRate;
    switch (waveform) {
    case DoubleSine:
        octave.setStep(2.0 * radians);
        [[fallthrough]];
    case Sine:
    case AbsDoubleSine:
        fundamental.setStep(radians);
        break;
    case Triangle:
    case RandomStep:
    case RandomRamp:
        // The random shapes draw whenever the phase reaches 1, hence four times a cycle: at 1 Hz
        // and 44100 Hz, every 11025 samples.
        increment = 4.0 * frequency / sampleRate;
        break;
    default:
        increment = frequency / sampleRate;
        break;
    }
}

void ModulationLfo::refreshPhase() {
    switch (waveform) {
    case DoubleSine:
        octave.shiftTo(2.0 * phaseOffset);
        [[fallthrough]];
    case Sine:
    case AbsDoubleSine:
        phaseJumpPending = fundamental.shiftTo(phaseOffset);
        break;
    case Triangle:
        if (phaseOffset != phase) {
            phase = withinOneCycle(std::max(0.0, phaseOffset));
            pendingTriangle = trianglePointAt(phase);
            phaseJumpPending = true;
        }
        break;
    case RampDown:
        phaseJumpPending = phaseOffset != rampOffset;
        rampOffset = withinOneCycle(phaseOffset);
        break;
    case Square:
        phase = phaseOffset;
        break;
    default:
        break;
    }
}

ModulationLfo::TrianglePoint ModulationLfo::trianglePointAt(double cycles) {
    // Each point pairs a level with a direction, 1 rising and -1 falling. 0.5 gives level 0,
    // falling; 0.9 gives -0.4, rising.
    if (cycles < 0.25)
        return {toLandingPoint(4.0 * cycles), 1.0};
    if (cycles < 0.75)
        return {toLandingPoint(2.0 - 4.0 * cycles), -1.0};
    return {toLandingPoint(4.0 * cycles - 4.0), 1.0};
}

ModulationLfo::Generator ModulationLfo::generatorFor(LfoWaveform shape) {
    // Indexed by the enumerator's value, so the order here has to match that of LfoWaveform.
    static constexpr Generator kGenerators[] = {
        [](ModulationLfo& lfo) { return lfo.nextSine(); },
        [](ModulationLfo& lfo) { return lfo.nextTriangle(); },
        [](ModulationLfo& lfo) { return lfo.nextRampDown(); },
        [](ModulationLfo& lfo) { return lfo.nextDoubleSine(); },
        [](ModulationLfo& lfo) { return lfo.nextAbsDoubleSine(); },
        [](ModulationLfo& lfo) { return lfo.nextRandomStep(); },
        [](ModulationLfo& lfo) { return lfo.nextRandomRamp(); },
        [](ModulationLfo& lfo) { return lfo.nextSquare(); },
    };
    if (shape < Sine || shape > Square)
        return [](ModulationLfo&) { return 0.0; };
    return kGenerators[static_cast<int>(shape)];
}

double ModulationLfo::nextRampDown() {
    // The offset replaces the running phase instead of adding to it; a negative one lands on 0.
    if (takePhaseJump())
        phase = std::clamp(rampOffset, 0.0, 1.0);
    phase += increment;
    if (phase > 1.0)
        phase -= fastmath::floor(phase);
    return 1.0 - 2.0 * phase;
}

double ModulationLfo::nextDoubleSine() {
    // The octave has its own landing point but no flag of its own: it jumps on the fundamental's.
    if (phaseJumpPending)
        octave.running = octave.pending;
    return (nextSine() + octave.advance()) * 0.5;
}

double ModulationLfo::nextAbsDoubleSine() {
    const double value = nextSine();
    // The negative half is folded up at half height: -0.8 becomes 0.4.
    return value >= 0.0 ? value : -0.5 * value;
}

double ModulationLfo::nextRandomStep() {
    constexpr uint32_t kRandomMultiplier = 778599259u;
    phase += increment;
    if (phase >= 1.0) {
        phase -= fastmath::floor(phase);
        const double drawn = (static_cast<int>(randomState >> 16) % 32000 - 16000) / 16000.0;
        randomState = randomState * kRandomMultiplier + 1;
        // Needs the old target, so it comes before the next line overwrites it.
        randomSlope = drawn - randomTarget;
        randomTarget = drawn;
    }
    return randomTarget;
}

double ModulationLfo::nextRandomRamp() {
    const double target = nextRandomStep();
    // Runs from the previous draw to the current one as the phase goes from 0 to 1: from 0.2 to
    // 0.6, a phase of 0.25 gives 0.6 - 0.4 * 0.75 = 0.3.
    return target - randomSlope * (1.0 - phase);
}

double ModulationLfo::nextSquare() {
    // In single precision, whose rounding is part of the rate at which this wave runs.
    float position = static_cast<float>(phase) + static_cast<float>(increment);
    if (position >= 1.0f)
        position -= fastmath::floor(position);
    phase = position;
    return position >= 0.5f ? -1.0 : 1.0;
}
