#pragma once

#include "dsp/FastMath.h"

#include <cstdint>

/// Any other value gives silence.
enum class LfoWaveform : int32_t {
    None = -1,
    Sine,           ///< starts at 0, rising
    Triangle,       ///< starts at 0, rising
    RampDown,       ///< from +1 to -1
    DoubleSine,     ///< the mean of a sine and its octave
    AbsDoubleSine,  ///< a sine with its negative half folded up at half height
    RandomStep,     ///< four random values a cycle, held
    RandomRamp,     ///< the same, joined by straight lines
    Square,         ///< +1, then -1
};

/// The rate in Hz of a division at a tempo. Codes 1..8 are the notes 4/1, 3/1, 2/1, 1/1, 1/2 .. 1/16, codes 9..16
/// their triplets and 17..24 the dotted notes. Any other code gives 1 Hz.
double lfoSyncRate(int code, double bpm);

/// The low-frequency oscillator of the modulation effects: one value in -1..1 a call. Silent until it has a waveform.
/// For one thread at a time; nothing allocates.
class ModulationLfo {
public:
    /// Restarts, unless it is the waveform that runs already.
    void setWaveform(LfoWaveform newWaveform);

    /// The wave carries on from where it is.
    void setFrequency(double hertz);

    /// Restarts.
    void setSampleRate(double rate);

    /// Has the next value jump. The sines move on by the change in the offset; the triangle, ramp and square go to
    /// the offset itself; the random waves ignore it. A jump that is still pending is dropped.
    void setPhase(double offsetInCycles);

    /// Back to the phase offset. The random sequence carries on.
    void restart();
    void restartIfSynced();

    /// See `lfoSyncRate`; 0 runs free, at the last frequency.
    void setSyncDivision(int code);

    /// A negative or non-finite tempo is ignored.
    void setTempo(double bpm);

    double nextValue() { return generator(*this); }

    /// `nextValue` without the indirect call, for an owner that has set this waveform and never changes it.
    double nextSine();
    double nextTriangle();

    class SineRun;

private:
    /// A point that circles the origin: x = sin(phase), y = -cos(phase).
    struct Phasor {
        double x = 0.0;
        double y = -1.0;

        Phasor turned(double cosine, double sine) const { return {cosine * x - sine * y, cosine * y + sine * x}; }
    };

    /// A sine by rotation, which needs no trigonometry while its rate and phase stay.
    struct Partial {
        Phasor running;
        Phasor pending;
        double cosine = 1.0;
        double sine = 0.0;
        double appliedOffset = 0.0;

        void setStep(double radians);

        /// Prepares `pending`; false if the offset is the one applied already.
        bool shiftTo(double offset);

        double advance() {
            running = running.turned(cosine, sine);
            return running.x;
        }
    };

    struct TrianglePoint {
        double value = 0.0;
        double direction = 1.0;
    };

    using Generator = double (*)(ModulationLfo&);

    static Generator generatorFor(LfoWaveform shape);
    static TrianglePoint trianglePointAt(double cycles);

    void refreshRate();
    void refreshPhase();
    void followTempo();

    bool takePhaseJump() {
        if (!phaseJumpPending) [[likely]]
            return false;
        phaseJumpPending = false;
        return true;
    }

    double nextRampDown();
    double nextDoubleSine();
    double nextAbsDoubleSine();
    double nextRandomStep();
    double nextRandomRamp();
    double nextSquare();

    double sampleRate = 44100.0;
    double frequency = 10.0;
    int syncDivision = 0;
    double tempo = 120.0;
    double phaseOffset = 0.0;
    bool phaseJumpPending = false;
    LfoWaveform waveform = LfoWaveform::None;
    Generator generator = generatorFor(LfoWaveform::None);

    // The sines
    Partial fundamental;
    Partial octave;

    // The others. The triangle and the random waves have four segments a cycle, and `increment` counts in those.
    double phase = 0.0;
    double increment = 0.0;
    TrianglePoint triangle;
    TrianglePoint pendingTriangle;
    double rampOffset = 0.0;  // the last one applied, and where a pending jump lands
    double randomTarget = 0.0;
    double randomSlope = 0.0;
    uint32_t randomState = 3402002463u;  // the same in every instance, so that a project sounds the same each time
};

/// `nextSine` for a run of calls, with the rotation in locals that the compiler can keep in registers. While it lives
/// the oscillator is not to be used; `finish` hands the rotation back.
class ModulationLfo::SineRun {
public:
    explicit SineRun(const ModulationLfo& lfo)
        : x(lfo.phaseJumpPending ? lfo.fundamental.pending.x : lfo.fundamental.running.x),
          y(lfo.phaseJumpPending ? lfo.fundamental.pending.y : lfo.fundamental.running.y),
          cosine(lfo.fundamental.cosine), sine(lfo.fundamental.sine), jumpPending(lfo.phaseJumpPending) {}

    double next() {
        const Phasor turned = Phasor{x, y}.turned(cosine, sine);
        x = turned.x;
        y = turned.y;
        jumpTaken = jumpPending;
        return x;
    }

    void finish(ModulationLfo& lfo) const {
        if (jumpPending && !jumpTaken)
            return;
        lfo.fundamental.running = {x, y};
        lfo.phaseJumpPending = false;
    }

private:
    double x;
    double y;
    double cosine;
    double sine;
    bool jumpPending;
    bool jumpTaken = false;
};

inline double ModulationLfo::nextSine() {
    if (takePhaseJump())
        fundamental.running = fundamental.pending;
    return fundamental.advance();
}

inline double ModulationLfo::nextTriangle() {
    if (takePhaseJump())
        triangle = pendingTriangle;
    double value = triangle.value + triangle.direction * increment;
    if (std::fabs(value) > 1.0) [[unlikely]] {
        value = value > 0.0 ? (1.0 - value) + fastmath::floor(value) : (-1.0 - value) - fastmath::floor(-value);
        triangle.direction = -triangle.direction;
    }
    triangle.value = value;
    phase += increment * 0.25;
    if (phase >= 1.0) [[unlikely]]
        phase = 0.0;
    return value;
}
