#pragma once

#include "effects/modulation/AutoPanner.h"
#include "effects/modulation/CFXRingMod.h"
#include "effects/modulation/CVibrato.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Wobblex: a ring modulator, a panner or a vibrato, whose rate and strength an LFO sweeps.
/// Half a megabyte, so not for the stack.
class CFXModMaster : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t {
        kFrequency,
        kStrength,
        kLfoToRate,
        kLfoToStrength,
        kMode,
        kLfoShape,
        kLfoPhase,
        kLfoRate,
        kLfoSync,
        kLfoRetrigger,
        kMix,
        kLfoOffset,
    };

    enum class Mode { RingMod, AutoPan, FreqMod, FreqModNasty };
    enum class Shape { Sine, Triangle, RampDown, RampUp, DoubleSine, AbsDoubleSine };

    CFXModMaster();

    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

    /// [audio] A note may restart the LFO at that frame of the next block. The framework passes no notes on.
    void onNoteEvent(bool isNoteOn, int frame);
    using CInsertFX::onNoteEvent;

private:
    enum class Retrigger { Off, FirstNote, EveryNote };

    static constexpr int kNoRestart = -1;

    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onParameterChanged(ParameterProperty* parameter) override;
    void onReset() override;
    void onSampleRateChanged() override;

    void alignToGrid(const TransportInfo& transport);
    void advanceLfo(int frames);
    void renderMode(const Block& block, int start, int end);

    /// A setting raised by its share of the LFO, within 0..1.
    float swept(float setting, float lfoAmount) const;
    void updateRate();
    void updateStrength();
    void applyLfoRate();

    Mode mode = Mode::FreqMod;
    float frequencyValue = 1.0f;
    float strengthValue = 1.0f;
    float lfoToRate = 1.0f;
    float lfoToStrength = 0.0f;
    float mix = 0.0f;

    ModulationLfo modLfo;
    Shape shape = Shape::Sine;
    float lfoRate = 1.0f;  // Hz; in sync it stands for a division
    float lfoBias = 0.0f;
    float lfoScale = 1.0f;
    float lfoValue = 0.0f;  // of the current chunk

    bool syncOn = false;
    bool syncWasPlaying = false;
    double lastAlignPosition = -100.0;  // frames into the song
    int restartCountdown = kNoRestart;  // frames until the LFO restarts
    Retrigger retriggerMode = Retrigger::Off;
    int heldNotes = 0;

    DSP::FX::CFXRingMod ringMod;
    AutoPanner panner;
    DSP::FX::CVibrato vibrato;
};
