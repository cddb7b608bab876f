/*
 * Supplies the cases that time the shared plug-in chain built directly in this program, so their
 * library name is empty. Each case's create function wraps an effect that copies input to output,
 * sets the block size and then switches the limiter. The two named wrappers exist to fit that
 * choice into the one-argument signature of Case::create.
 */
#include "AudioBench.h"

#include "framework/CGrendlowe_NerraPlugin.h"
#include "framework/EffectFactory.h"

namespace Bench {
namespace {

class PassThrough final : public CInsertFX {
    void render(const Block& block) override { block.out.copyChannelsFrom(block.in, block.frames); }
};

constexpr Deliverable kPassThrough{.name = "Pass-through", .createEffect = createInsertFX<PassThrough>};

Processor createChain(int blockSize, bool limiterOn) {
    const auto plugin = std::make_shared<CGrendlowe_NerraPlugin>(nullptr, kPassThrough);
    plugin->setBlockSize(blockSize);
    plugin->findParameterByIdString("_kLimiterEnable")->setValue(limiterOn ? 1.0f : 0.0f);
    // The captured shared pointer keeps the plug-in alive as long as the processor, and copies of
    // the processor drive the same instance.
    return [plugin](const Host::Block& block) {
        // The chain only reads its input.
        AudioBlock audio(const_cast<float* const*>(block.input.data()), 1, block.output.data(), 1, block.frames);
        plugin->process(audio);
    };
}

Processor createChainWithLimiter(int blockSize) {
    return createChain(blockSize, true);
}

Processor createChainWithoutLimiter(int blockSize) {
    return createChain(blockSize, false);
}

}  // namespace

std::vector<Case> chainCases() {
    return {
        {"Chain, pass-through", "", 2500, Input::Noise, createChainWithLimiter},
        {"Chain, output limiter off", "", 0, Input::Noise, createChainWithoutLimiter},
        {"Chain, limiting hard", "", 1500, Input::LoudNoise, createChainWithLimiter},
        {"Chain, silence", "", 2500, Input::Silence, createChainWithLimiter},
    };
}

}  // namespace Bench
