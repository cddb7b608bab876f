#pragma once

#include "dsp/FloatRingBuffer.h"
#include "dsp/StereoBuffer.h"
#include "effects/modulation/GlidingValue.h"
#include "effects/modulation/ModulationLfo.h"

/// The share of the way to a new setting that the chorus's delays cover with each sample.
inline constexpr double kChorusGlide = 5e-4;

/// [audio] A short delay line, read a fixed offset behind the delay of its stage.
struct ChorusVoice {
    static constexpr int kLineLength = 19200;

    FloatRingBuffer line{kLineLength};
    GlidingValue offset{0.0f, kChorusGlide};  ///< samples

    float step(float x, float delay, float stretch) {
        return line.readThenWrite(offset.next() + delay + stretch + 1.0f, x);
    }
};

/// [audio] A left and a right voice, whose common delay a sine lengthens by a share of itself.
class ChorusStage {
public:
    ChorusStage() { lfo.setWaveform(LfoWaveform::Sine); }

    /// Forgets the signal and restarts the sweep. The delay jumps to its target; offsets and depth glide on.
    void reset();

    /// Adds the delayed input to `sum`.
    void addTo(StereoBuffer& sum, const StereoBuffer& input, int frames);

    ModulationLfo lfo;
    GlidingValue delay{1.0f, kChorusGlide};  ///< samples
    GlidingValue depth{0.5f, kChorusGlide};  ///< a fraction of the delay
    ChorusVoice left;
    ChorusVoice right;

private:
    float clipSweep(float sweep);

    bool hasReportedClipping = false;
};
