#pragma once

#include "effects/distortion/DistortionState.h"
#include "framework/CInsertFX.h"

/// The processor of YOX Distortion: one of three waveshapers between a high-pass and a low-pass.
class CFXDistortion : public CInsertFX {
public:
    /// The rows of the parameter table.
    enum Parameter : uint32_t { kLevel, kGain, kMix, kTone, kAlgorithm, kSymmetry, kClipFilter };

    CFXDistortion();

    /// See CInsertFX.
    double getTailFrames() const override;
    bool isTailActive() const override { return tail.isActive(); }

private:
    using Kernel = void (*)(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames);

    void render(const Block& block) override;
    void applyParameter(uint32_t id, float value) override;
    void onReset() override;

    DistortionState state;
    Kernel kernel = distortDigital;
};
