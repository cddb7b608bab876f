#include "AudioBench.h"

#include "framework/CGrendlowe_NerraPlugin.h"
#include "framework/EffectFactory.h"

namespace Bench {
namespace {

class PassThrough final : public CInsertFX {
    void render(const Block& block) override { block.out.copyChannelsFrom(block.in, block.frames); }
};

constexpr Deliverable kPassThrough{.name = "Pass-through", .createEffect = createInsertFX<PassThrough>};

Processor createChain(int blockSize) {
    const auto plugin = std::make_shared<CGrendlowe_NerraPlugin>(nullptr, kPassThrough);
    plugin->setBlockSize(blockSize);
    return [plugin](const Host::Block& block) {
        // The chain only reads its input.
        AudioBlock audio(const_cast<float* const*>(block.input.data()), 1, block.output.data(), 1, block.frames);
        plugin->process(audio);
    };
}

}  // namespace

std::vector<Case> chainCases() {
    return {
        {"Chain, pass-through", "", 2500, Input::Noise, createChain},
        {"Chain, limiting hard", "", 1500, Input::LoudNoise, createChain},
        {"Chain, silence", "", 2500, Input::Silence, createChain},
    };
}

}  // namespace Bench
