/*
 * Runs the reverb engine at its own rate inside the host's stream. `render` hands the block to the
 * adapter, whose callback passes buffers at the engine's rate to the engine. A new rate or block
 * size reaches the adapter first and then mutes the engine.
 */
#include "effects/reverb/ReverbEffect.h"

namespace {

constexpr int kInitialBlockSize = 1024;

}  // namespace

ReverbEffect::ReverbEffect(const EffectDescription& effectDescription, TapMode mode)
    : CInsertFX(effectDescription), engine(mode) {
    setBlockSize(kInitialBlockSize);
}

void ReverbEffect::onSampleRateChanged() {
    adapter.setHostRate(getSampleRate());
    onBlockSizeChanged();
}

void ReverbEffect::onBlockSizeChanged() {
    adapter.setBlockSize(getBlockSize());
    engine.mute();
}

void ReverbEffect::onReset() {
    engine.mute();
    adapter.reset();
}

void ReverbEffect::render(const Block& block) {
    adapter.process(block.in, block.out, block.frames, [this](const StereoBuffer& in, StereoBuffer& out, int frames) {
        engine.process(in.left, in.right, out.left, out.right, frames);
    });
}

void ReverbEffect::setMix(float mix) {
    // Both levels are full at a mix of 0.5: 0.25 gives dry 1 and wet 0.5, 0.75 gives dry 0.5 and
    // wet 1.
    engine.setDry(std::clamp(2.0f * (1.0f - mix), 0.0f, 1.0f));
    engine.setWet(std::clamp(2.0f * mix, 0.0f, 1.0f));
}

double ReverbEffect::ringFramesAtHostRate(const CReverbEngine::RingSettings& settings, float mix) const {
    // The negated test also sends a NaN mix to 0.
    if (!(mix > 0.0f))
        return 0.0;
    return CReverbEngine::ringFrames(settings) * (getSampleRate() / FixedRateAdapter::kEngineRate);
}
