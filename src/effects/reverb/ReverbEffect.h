#pragma once

#include "dsp/FixedRateAdapter.h"
#include "effects/reverb/CReverbEngine.h"
#include "framework/CInsertFX.h"

/// What the two reverbs share: the engine, between converters to its rate and back. The dry signal takes that road too.
class ReverbEffect : public CInsertFX {
public:
    /// At rates other than 44100 Hz, the converters'.
    int getLatency() const override { return adapter.getDelayFrames(); }
    bool isTailActive() const override { return engine.isTailActive(); }
    void endTail() override { engine.endTail(); }

protected:
    ReverbEffect(const EffectDescription& effectDescription, TapMode mode);

    void render(const Block& block) override;
    void onReset() override;

    /// Up to 0.5 the reverb comes in; from there the dry signal goes out.
    void setMix(float mix);

    /// [any] The engine's ring at the host's rate; none while the mix leaves the dry signal alone.
    double ringFramesAtHostRate(const CReverbEngine::RingSettings& settings, float mix) const;

    CReverbEngine engine;

private:
    void onSampleRateChanged() override;
    void onBlockSizeChanged() override;

    FixedRateAdapter adapter;
};
