#pragma once

#include "dsp/InterpolatedDelay.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Spanlink: a short delay for each channel, then separate levels for mid and side. Even without
/// a delay the result is one sample later than the dry signal.
class CFXStereoMatrix : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kLeftDelay, kRightDelay, kMonoLevel, kStereoLevel, kMix };

    CFXStereoMatrix();

    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return true; }

private:
    /// 25 ms at up to 230.4 kHz; beyond that, the longest delay is shorter.
    static constexpr int kDelayLength = 5760;

    struct Levels {
        float mono = 0.0f;
        float stereo = 0.0f;
        float mix = 0.0f;
    };

    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;

    double toFrames(double milliseconds) const { return getSampleRate() * 0.001 * milliseconds; }
    void delayChannels(const Block& block);
    void applyMatrix(const Block& block);

    InterpolatedStereoDelay delay{kDelayLength};
    double leftDelayMs = 0.0;
    double rightDelayMs = 0.0;
    double leftDelay = 0.0;  // in frames, on the way to the times above
    double rightDelay = 0.0;
    Levels target;
    Levels current;
};
