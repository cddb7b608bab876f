/*
 * Feeds fuzz input to one of four effects and makes the seeds for it. The first byte of an input
 * picks the effect by its place in a table and the rest goes to the caller's loader; seeds get the
 * same byte put in front, so both sides agree. Both paths share one plug-in per effect, which
 * keeps its state from one input to the next.
 */
#include "fuzz/support/Effects.h"

#include "effects/distortion/CFXDistortion.h"
#include "effects/distortion/CFXMBDistortion.h"
#include "effects/impulse/CFXImpulse.h"
#include "effects/impulse/Impulses.h"
#include "effects/modulation/CFXFlanger.h"
#include "framework/EffectFactory.h"
#include "fuzz/support/Fuzzer.h"
#include "support/test_effect/Stereo.h"

namespace Fuzzer {
namespace {

constexpr int kPlayedFrames = 128;  // more than the latency

/// A plain effect, and those that read states in a way of their own. Fixtures rely on the places: add at the end.
constexpr std::array kEffects{createInsertFX<CFXDistortion>, createInsertFX<CFXImpulse>,
                              createInsertFX<CFXMBDistortion>, createInsertFX<CFXFlanger>};

/// Inputs follow each other in one instance: making a new one takes far longer than loading a state.
Plugin& sharedPlugin(std::size_t index) {
    // Each slot is filled on first use and kept until the program ends. The index must be below
    // the table's size, as both callers see to.
    static std::array<std::unique_ptr<Plugin>, kEffects.size()> plugins;
    if (!plugins[index])
        plugins[index] = std::make_unique<Plugin>(nullptr, Deliverable{.createEffect = kEffects[index]});
    return *plugins[index];
}

void checkParameter(ParameterProperty& parameter) {
    const float position = parameter.getNormalizedValue();
    // A NaN fails both comparisons, so it ends the program like a value out of range.
    require(position >= 0.0f && position <= 1.0f, "a parameter stays in its range");
    std::array<char, 64> text;
    parameter.formatValue(parameter.getValue(), text, kFormatUnit);
}

void play(Plugin& plugin) {
    Stereo noise(0);
    noise.left = noise.right = makeNoise(kPlayedFrames, 1);
    const Stereo output = render(plugin, noise);
    for (const auto* channel : {&output.left, &output.right})
        require(std::ranges::all_of(*channel, [](float x) { return std::isfinite(x); }), "the output is finite");
}

}  // namespace

std::vector<Core::Bytes> saveEachPlugin(const std::function<Core::Bytes(Plugin&)>& save) {
    std::vector<Core::Bytes> seeds;
    for (std::size_t index = 0; index < kEffects.size(); ++index) {
        Plugin& plugin = sharedPlugin(index);
        // The cast gives null for the other effects, which are saved with only their parameters
        // changed.
        if (auto* impulse = dynamic_cast<CFXImpulse*>(&plugin.getEffect()))
            impulse->loadState(containerOf(stereoNoise(16, 1)));
        for (int i = 0; i < plugin.getParameterCount(); ++i)
            plugin.getParameter(i)->setNormalizedValue(0.4f);
        Core::Bytes& seed = seeds.emplace_back(save(plugin));
        seed.insert(seed.begin(), static_cast<uint8_t>(index));
    }
    return seeds;
}

void loadAndPlay(Core::ByteSpan input, const std::function<void(Plugin&, Core::ByteSpan)>& load) {
    // The empty test must come first, since the next one reads a byte. With four effects, a first
    // byte of 4 or more is ignored.
    if (input.empty() || input[0] >= kEffects.size())
        return;
    Plugin& plugin = sharedPlugin(input[0]);
    // An input of one byte gives the loader an empty span.
    load(plugin, input.subspan(1));
    for (int i = 0; i < plugin.getParameterCount(); ++i)
        checkParameter(*plugin.getParameter(i));
    play(plugin);
    require(!plugin.getEffect().saveState().empty(), "the plug-in can be saved");
}

}  // namespace Fuzzer
