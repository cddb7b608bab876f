#pragma once

#include "effects/dynamics/FXCompressor.h"
#include "framework/CInsertFX.h"
#include "framework/MeterMailbox.h"

/// The processor of YOX Compressor, the one effect with a side-chain input.
class CFXCompressor : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kThreshold, kAttack, kRelease, kRatio, kAutoGain, kMix, kSideChain };

    CFXCompressor();

    bool isTailActive() const override { return true; }
    int getLatency() const override;

    /// [gui] The largest magnitudes, left and right, that the detector has heard since the last call.
    PeakMailbox::Reading getInputPeaks() { return inputPeaks.take().value_or(PeakMailbox::Reading{}); }

    /// [any]
    float getLastGain() const { return engine.getLastGain(); }

private:
    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override { engine.reset(); }
    void onSampleRateChanged() override;
    void onBlockSizeChanged() override { engine.setBlockSize(getBlockSize()); }

    FXCompressor engine;
    PeakMailbox inputPeaks;
};
