#pragma once

#include "effects/modulation/ChorusStage.h"
#include "framework/CInsertFX.h"

#include <array>

/// The processor of YOX Chorus: up to four stereo pairs of swept delays, each voice one offset later than the last.
class CFXChorus : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kTime, kStages, kOffset, kSpeed, kDepth, kMix };

    CFXChorus();

    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

private:
    static constexpr int kMaxStages = 4;
    static constexpr double kMixGlide = 0.001;

    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;
    void onSampleRateChanged() override;

    void mixWithDry(const Block& block);
    void updateDelays();

    std::array<ChorusStage, kMaxStages> stages;
    int stageCount = 1;  // the stages beyond these stand still
    GlidingValue mix{0.3f, kMixGlide};
    float timeMs = 1.0f;
    float offsetMs = 0.0f;
};
