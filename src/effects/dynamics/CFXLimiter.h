#pragma once

#include "framework/CInsertFX.h"
#include "framework/FXLimiter.h"

/// The processor of YOX Limiter: the other plug-ins' output limiter, as the effect itself. It reports no latency,
/// because the plug-in announces that of the output stage, which this look-ahead stands in for.
class CFXLimiter : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kRelease };

    CFXLimiter();

    bool isTailActive() const override { return true; }

    /// [any] The factor applied to the last sample.
    float getCurrentGain() const { return limiter.getCurrentGain(); }

private:
    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override { limiter.reset(); }
    void onSampleRateChanged() override { limiter.setSampleRate(getSampleRate()); }
    void onBlockSizeChanged() override { limiter.setBlockSize(getBlockSize()); }

    FXLimiter limiter;
};
