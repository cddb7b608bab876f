#pragma once

#include "dsp/Smoothing.h"
#include "effects/modulation/GlidingValue.h"
#include "effects/modulation/PhaserChannel.h"
#include "effects/modulation/SweepSettings.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Phaser: a swept all-pass chain on each side, mixed with the dry signal.
class CFXPhaser : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t {
        kTime,
        kDepth,
        kStages,
        kSpread,
        kFeedback,
        kMix,
        kMin,
        kMax,
        kGain,
        kOffset,
        kSync,
        kPhase,
        kTimeSynced,
    };

    CFXPhaser();

    void setTempo(float bpm) override;
    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

private:
    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;
    void onSampleRateChanged() override;

    void clearChannels();
    void applyRate();
    void applyPhases();

    float mix = 0.0f;
    GlidingValue gain{1.0f, kRampStep};
    float phaseAngle = 0.0f;   // radians
    float spreadAngle = 0.0f;  // how far the right sweep is ahead
    SweepRate rate;
    PhaserSettings settings;
    PhaserChannel left;
    PhaserChannel right;
};
