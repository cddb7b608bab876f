/*
 * An effect whose output is easy to predict: it sends the input or the side-chain through a delay,
 * then scales the result by the gain. The delay's length follows from a fixed latency in
 * milliseconds, so it is worked out again when the sample rate changes.
 */
#include "support/test_effect/TestEffect.h"

#include "platform/ipp/Vector.h"

namespace {

using enum TestEffect::Parameter;
using enum DisplayType;

constexpr ParameterDefinition kParameters[] = {
    {"#FX#kPad%iFX%iGain", "Gain", "Gain", 0, 4, 1, 1, kHostVisible, 0, GainInDecibels, kGain},
    {"#FX#kPad%iFX%iSource", "Source", "Src", 0, 1, 0, 0, kHiddenFromHost, 0, Integer, kSource},
    {"#FX#kPad%iFX%iTone", "Tone %i", "Tone", 20, 20000, 1000, 440, kHostVisible, 10, Hertz, kTone},
};

}  // namespace

TestEffect::TestEffect(float latencyInMs)
    : CInsertFX({.name = "Test", .parameters = kParameters}), latencyMs(latencyInMs) {
    // Called by hand so that the delay has its length before construction finishes.
    onSampleRateChanged();
    finishConstruction();
}

void TestEffect::render(const Block& block) {
    followTempo(block.transport);
    const StereoBuffer& source = playsSideChain ? block.sideChain : block.in;
    delay.process(source.left, source.right, block.out.left, block.out.right, block.frames);
    ippsMulC_32f_I(gain, block.out.left, block.frames);
    ippsMulC_32f_I(gain, block.out.right, block.frames);
}

void TestEffect::applyParameter(uint32_t id, float value) {
    if (id == kGain)
        gain = value;
    else if (id == kSource)
        playsSideChain = value >= 0.5f;
}

void TestEffect::onSampleRateChanged() {
    // Fractions of a frame are cut off: 1 ms at 44100 Hz is 44.1, so 44 frames.
    const auto length = static_cast<int>(getSampleRate() * 0.001 * latencyMs);
    delay.reserve(length);
    delay.setLength(length);
}
