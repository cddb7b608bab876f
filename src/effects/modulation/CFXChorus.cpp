/*
 * Mixes the input with the sum of several swept stereo delays. `applyParameter` turns values into
 * targets for the stages and the mix, and `render` moves towards them as it runs. Times are kept
 * in milliseconds and converted at the current sample rate, so a new rate needs `updateDelays`
 * again.
 */
#include "effects/modulation/CFXChorus.h"

#include "dsp/CMonoDelayBase.h"
#include "dsp/TailLength.h"

namespace {

using enum CFXChorus::Parameter;
using enum DisplayType;

constexpr float kShortestDelay = 0.1f;  // samples
constexpr double kTailSeconds = 0.1;

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                          long name           short name        min      max  initial default           skew
    {"#FX#kPad%iFX%iChorusTime",   "Chorus Time",      "ChorusTime",     0.01f,   10,   1,     0.1f,  kHostVisible, 10, Milliseconds,   kTime},
    {"#FX#kPad%iFX%iChorusStages", "Chorus Stages",    "ChorusStages",   1,       4,    3,     2,     kHostVisible, 0,  Integer,        kStages},
    {"#FX#kPad%iFX%iChorusOffset", "Chorus Offset",    "ChorusOffset",   0.01f,   10,   8,     3.5f,  kHostVisible, 0,  Milliseconds,   kOffset},
    {"#FX#kPad%iFX%iChorusVSpeed", "Chorus LFOSpeed",  "ChorusLFOSpeed", 0.0001f, 10,   2.5f,  2,     kHostVisible, 10, Hertz,          kSpeed},
    {"#FX#kPad%iFX%iChorusVDepth", "Chorus LFO Depth", "ChorusLFODepth", 0,       0.6f, 0.51f, 0.3f,  kHostVisible, 0,  PercentOfRange, kDepth},
    {"#FX#kPad%iFX%iChorusMix",    "Chorus Mix",       "ChorusMIX",      0,       1,    0.25f, 0.25f, kHostVisible, 0,  PercentOfRange, kMix},
};
// clang-format on

}  // namespace

CFXChorus::CFXChorus() : CInsertFX({.name = "Chorus", .parameters = kParameters}) {
    finishConstruction();
}

void CFXChorus::render(const Block& block) {
    // The sum is not scaled back: more stages are louder.
    block.out.clear(block.frames);
    // The stages add to an output that was just cleared and `mixWithDry` reads the input once
    // more, so `block.in` and `block.out` must not share memory.
    for (int i = 0; i < stageCount; ++i)
        stages[i].addTo(block.out, block.in, block.frames);
    // Has to see the delayed sound alone. After the mix, the dry input would count as tail.
    tail.countFrames(block.out, block.frames);
    mixWithDry(block);
}

void CFXChorus::mixWithDry(const Block& block) {
    for (int i = 0; i < block.frames; ++i) {
        // Advances once a frame and serves both sides, which keeps them at the same level. An
        // amount of 0.25 gives a quarter of the delayed sound and three quarters of the input.
        const float amount = mix.next();
        const float wet = std::clamp(amount, 0.0f, 1.0f);
        const float dry = std::clamp(1.0f - amount, 0.0f, 1.0f);
        block.out.left[i] = block.out.left[i] * wet + block.in.left[i] * dry;
        block.out.right[i] = block.out.right[i] * wet + block.in.right[i] * dry;
    }
}

void CFXChorus::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kTime:
        timeMs = value;
        updateDelays();
        break;
    case kStages:
        // Only the upper end is limited here, to the size of `stages`; the table's range starts at
        // 1. The other parameters are set on all four stages, so one that joins later has current
        // values.
        stageCount = std::min(toWholeNumber(value), kMaxStages);
        break;
    case kOffset:
        offsetMs = value;
        updateDelays();
        break;
    case kSpeed:
        for (ChorusStage& stage : stages)
            stage.lfo.setFrequency(value);
        break;
    case kDepth:
        for (ChorusStage& stage : stages)
            stage.depth.setTarget(value);
        break;
    case kMix:
        mix.setTarget(value);
        break;
    }
}

void CFXChorus::updateDelays() {
    const auto toSamples = [this](float ms) {
        return static_cast<float>(DSP::DELAY::millisecondsToSamples(ms, getSampleRate()));
    };
    float voiceNumber = 0.0f;
    for (ChorusStage& stage : stages) {
        stage.delay.setTarget(std::max(toSamples(timeMs), kShortestDelay));
        // Voices count on through the stages, left before right. With an offset of 3.5 ms the
        // first stage gets 0 and 3.5 ms, the second 7 and 10.5 ms.
        for (ChorusVoice* voice : {&stage.left, &stage.right})
            voice->offset.setTarget(toSamples(voiceNumber++ * offsetMs));
    }
}

void CFXChorus::onReset() {
    for (ChorusStage& stage : stages)
        stage.reset();
    tail.end();
    // Without this the first frames after a reset would still glide from the old mix.
    mix.jumpToTarget();
}

void CFXChorus::onSampleRateChanged() {
    for (ChorusStage& stage : stages)
        stage.lfo.setSampleRate(getSampleRate());
    updateDelays();
    // The length is in frames and so depends on the rate: 0.1 s is 4410 frames at 44100 Hz.
    tail.setLength(fastmath::toInt(kTailSeconds * getSampleRate()));
}

double CFXChorus::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    const int stages = std::clamp(toWholeNumber(value(kStages)), 1, kMaxStages);
    // The last voice reads furthest behind: its offset, and the delay stretched by its depth.
    const double longestMs = (2 * stages - 1) * value(kOffset) + value(kTime) * (1.0 + std::abs(value(kDepth)));
    // Two stages, an offset of 3.5 ms, a time of 0.1 ms and a depth of 0.3 give 3 * 3.5 + 0.13 =
    // 10.63 ms, about 471 frames at 44100 Hz with the 2 extra. The line's length sets the upper
    // limit below.
    const double longest = longestMs * getSampleRate() * 0.001 + 2.0;
    return std::min(longest, double{ChorusVoice::kLineLength} + 1.0);
}
