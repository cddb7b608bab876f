#pragma once

#include "dsp/cwaveguide.h"
#include "effects/modulation/ModulationLfo.h"
#include "effects/modulation/SweepSettings.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Flanger: a delay line with feedback on each side, both swept by one sine.
class CFXFlanger : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t {
        kTime,
        kFeedback,
        kSpeed,
        kDepth,
        kSpread,
        kMix,
        kFeedbackPhase,
        kOutputPhase,
        kGain,
        kSync,
        kPhase,
        kSpeedSynced,
    };

    CFXFlanger();

    void setTempo(float bpm) override;
    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

private:
    class CFlangerFXPPIDConverter;

    static constexpr int kLineLength = 44100;  // samples, at any rate

    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;
    void onSampleRateChanged() override { lfo.setSampleRate(getSampleRate()); }
    std::unique_ptr<IIDConverter> createIdConverter() const override;

    void renderDelayed(const Block& block);
    void mixWithDry(const Block& block) const;
    void applyRate() { lfo.setFrequency(rate.hertz(getTempo(), getSampleRate())); }
    void applyPhase() { lfo.setPhase(radiansToCycles(phaseAngle)); }
    void setStereo(float spread);

    DSP::DELAY::cwaveguide leftLine{kLineLength};
    DSP::DELAY::cwaveguide rightLine{kLineLength};
    ModulationLfo lfo;
    SweepRate rate;
    double delayTime = 1.0;  // ms, the middle of the sweep
    float feedback = 0.1f;
    float depth = 1.0f;
    float stereo = 1.0f;  // 0: the right delay is the left one; 1: it moves the opposite way
    float mix = 0.1f;
    float gain = 0.0f;
    float phaseAngle = 0.0f;  // radians
    bool feedbackInvertRight = false;
    bool wetInvert = false;
};
