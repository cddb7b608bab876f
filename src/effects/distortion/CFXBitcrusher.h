#pragma once

#include "effects/distortion/libFXBitcrusher.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Bitcrusher.
class CFXBitcrusher : public CInsertFX {
public:
    /// The rows of the parameter table, numbered as the engine numbers them.
    enum Parameter : uint32_t { kBits, kRate, kMix };

    CFXBitcrusher();

    /// Silence is never counted, so the tail does not end by itself.
    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

private:
    void render(const Block& block) override { engine.process(block.in, block.out, block.frames); }
    void applyParameter(uint32_t id, float value) override { engine.setParameter(static_cast<int>(id), value); }
    void onReset() override { engine.reset(); }
    void onSampleRateChanged() override { engine.setSampleRate(getSampleRate()); }

    libFX::libFXBitcrusher engine;
};
