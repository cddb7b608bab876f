#include "framework/CGrendlowe_NerraPlugin.h"

#include "dsp/FloatBuffer.h"
#include "dsp/TailLength.h"
#include "framework/CSettingStore.h"
#include "framework/EditorHooks.h"
#include "framework/ParameterText.h"
#include "framework/Runaway.h"
#include "framework/SampleRateRange.h"

#include <cmath>
#include <new>
#include <utility>
#include <xmmintrin.h>

namespace {

using Plugin = CGrendlowe_NerraPlugin;
using enum DisplayType;

// A preset leaves the ids that begin with an underscore alone.
// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                long name                 short name            min   max   initial, default
    {"_kInputGain",      "Input Gain",             "Input Gain",         0,    2,    1,  1,  kHostVisible, 0, GainInDecibels, Plugin::kInputGain},
    {"_kOutputGain",     "Output Gain",            "Output Gain",        0,    2,    1,  1,  kHostVisible, 0, GainInDecibels, Plugin::kOutputGain},
    {"_kLimiterEnable",  "Output Limiter",         "Output Limiter",     0,    1,    1,  1,  kHostVisible, 0, Switch,         Plugin::kLimiterEnable},
    {"_kLimiterRelease", "Output Limiter Release", "Output Limiter RLS", 0.9f, 1000, 45, 45, kHostVisible, 0, Milliseconds,   Plugin::kLimiterRelease, formatReleaseTime},
    {"kBypass",          "Bypass",                 "Bypass",             0,    1,    0,  0,  kHostVisible, 0, Switch,         Plugin::kBypass},
};
// clang-format on

constexpr int kInitialDelayCapacity = 576;
constexpr int kInitialBlockSize = 512;
constexpr float kInitialTempo = 120.0f;

constexpr std::string_view kEffectRecord = "FX_DATA";
constexpr std::string_view kPresetNameRecord = "PRESET_NAME";

/// While it exists, floats round to nearest, raise nothing and keep their denormals, whatever the host had set.
class StandardFloatMode {
public:
    StandardFloatMode() {
        if ((hostMode & kControlBits) != kStandard)
            _mm_setcsr(kStandard);
    }
    ~StandardFloatMode() { _mm_setcsr(hostMode); }
    StandardFloatMode(const StandardFloatMode&) = delete;
    StandardFloatMode& operator=(const StandardFloatMode&) = delete;

private:
    static constexpr unsigned kStandard = 0x1F80;
    static constexpr unsigned kControlBits = 0xFFC0;

    const unsigned hostMode = _mm_getcsr();
};

std::unique_ptr<CInsertFX> createEffect(const Deliverable& deliverable) {
    auto effect = deliverable.createEffect();
    if (!effect)
        throw std::bad_alloc();
    return effect;
}

bool hasChannels(const StereoBuffer& pair) {
    return pair.left && pair.right;
}

/// A pair that the host did not supply is silent. So are samples that no music holds, such as a faulty plug-in before
/// this one may send: nothing on the way, from the effect to the limiter and the meters, gets to keep them.
void copySlice(const StereoBuffer& source, int start, int frames, StereoBuffer& destination) {
    if (!hasChannels(source))
        return destination.clear(frames);
    if (copyFindingRunaway({source.left + start, source.right + start, frames}, destination, frames))
        silenceRunaways(destination, frames);
}

Plugin::Levels takePeaks(GainRamp& ramp) {
    Plugin::Levels negative{};
    Plugin::Levels positive{};
    ramp.getNegativePeaks(negative[0], negative[1]);
    ramp.getPositivePeaks(positive[0], positive[1]);
    ramp.resetPeaks();
    return {std::max(negative[0], positive[0]), std::max(negative[1], positive[1])};
}

}  // namespace

CGrendlowe_NerraPlugin::CGrendlowe_NerraPlugin(NerraCallback* hostCallback, const Deliverable& identity)
    : NerraOS(hostCallback), deliverable(identity), effect(createEffect(identity)),
      parameters(*effect->getPropertyManager()), pending(std::size(kParameters)), latencyDelay(kInitialDelayCapacity),
      effectLatencyDelay(0) {
    effect->setTempo(kInitialTempo);
    for (const ParameterDefinition& row : kParameters)
        parameters.addParameter(row)->addListener(this, true);
    queue.reserve(parameters.getParameterCount());

    limiter.setLookAhead(FXLimiter::kOutputStageLookAheadMs);
    updateLatency();
    setBlockSize(kInitialBlockSize);
    if (scratch.frames == 0)
        throw std::bad_alloc();
    editor = createPluginEditor(*this);
}

CGrendlowe_NerraPlugin::~CGrendlowe_NerraPlugin() {
    editor.reset();  // it uses the effect
}

void CGrendlowe_NerraPlugin::setSampleRate(float rate) {
    if (!SampleRateRange::contains(rate))
        return;
    NerraOS::setSampleRate(rate);
    limiter.setSampleRate(rate);
    effect->setSampleRate(rate);
    updateLatency();
}

void CGrendlowe_NerraPlugin::updateLatency() {
    const int lookAhead = limiter.getLookAheadLength();
    const int effectLatency = effect->getLatency();
    latencyDelay.reserve(lookAhead);
    latencyDelay.setLength(lookAhead);
    effectLatencyDelay.reserve(effectLatency);
    effectLatencyDelay.setLength(effectLatency);
    setLatency(lookAhead + effectLatency);
}

int64_t CGrendlowe_NerraPlugin::getTailFrames() const {
    // The gains and the limiter only scale what comes out of the delays, and fall silent with it.
    return Tail::add(getLatency(), Tail::toFrames(effect->getTailFrames(), getSampleRate()));
}

void CGrendlowe_NerraPlugin::setBlockSize(int announced) {
    const int frames = preparedFrames(announced);
    StereoBuffer newScratch;
    StereoBuffer newSideChain;
    newScratch.allocate(frames);
    newSideChain.allocate(frames);
    if (!hasChannels(newScratch) || !hasChannels(newSideChain))
        return;  // the old size stays, and longer blocks are processed in slices

    limiter.setBlockSize(frames);
    effect->setBlockSize(frames);
    NerraOS::setBlockSize(frames);
    scratch = std::move(newScratch);
    sideChain = std::move(newSideChain);
    reset();
    applyPendingChanges();
}

void CGrendlowe_NerraPlugin::reset() {
    NerraOS::reset();
    effect->reset();
    pending.postReset();
}

void CGrendlowe_NerraPlugin::setBypass(bool on) {
    effect->setBypass(on);
    // A resting automation lane sends its value again and again, which must not cut off what is sounding.
    if (on != isBypassed() || parameters.isRestoring())
        reset();
    bypassed = on;
    if (editor && editor->isOpen())
        editor->setBypassDisplay(on);
}

ParameterProperty* CGrendlowe_NerraPlugin::findParameterByIdString(const char* id) const {
    return parameters.findParameterByIdString(id);
}

int CGrendlowe_NerraPlugin::getParameterIndex(const ParameterProperty* parameter) const {
    return parameter ? parameter->hostIndex : -1;
}

void CGrendlowe_NerraPlugin::parameterChanged(ParameterProperty* parameter) {
    if (parameter->numericId == kBypass)
        setBypass(parameter->getValue() != 0.0f);
    else if (std::ranges::count(kParameters, parameter->numericId, &ParameterDefinition::numericId) > 0)
        pending.postCurrent(parameter->numericId, [parameter] { return parameter->getValue(); });
}

void CGrendlowe_NerraPlugin::applyPendingChanges() {
    effect->applyPendingChanges();
    for (const PendingChanges::Change& change : pending.take()) {
        if (change.isReset())
            resetChain();
        else
            applyParameter(change.id, change.value);
    }
}

void CGrendlowe_NerraPlugin::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kInputGain:
        inputGain.setTarget(value);
        break;
    case kOutputGain:
        outputGain.setTarget(value);
        break;
    case kLimiterEnable:
        if (const bool off = value < 0.5f; std::exchange(limiterOff, off) != off)
            limiter.reset();
        break;
    case kLimiterRelease:
        limiter.setParameter(FXLimiter::kReleaseTime, value);
        break;
    }
}

void CGrendlowe_NerraPlugin::resetChain() {
    inputGain.snapToTarget();
    outputGain.snapToTarget();
    limiter.reset();
    // The delays keep their music: it carries the sound across a bypass switch.
    latencyDelay.clearRunaways();
    effectLatencyDelay.clearRunaways();
}

void CGrendlowe_NerraPlugin::process(AudioBlock& block) {
    if (!hasChannels(block.outputs[0]))
        return;
    const StandardFloatMode floatMode;
    for (int start = 0; start < block.frameCount; start += scratch.frames)
        processSlice(block, start, std::min(block.frameCount - start, scratch.frames));
    if (editor && editor->isOpen())
        editor->onAudioProcessed(block.frameCount, getSampleRate());
}

void CGrendlowe_NerraPlugin::processSlice(const AudioBlock& block, int start, int frames) {
    const bool isBypassedNow = isBypassed();  // read first: the reset that goes with a switch is then pending already
    applyPendingChanges();

    // The inputs are copied because the host may hand over the same memory as output.
    copySlice(block.inputs[0], start, frames, scratch);
    StereoBuffer out(block.outputs[0].left + start, block.outputs[0].right + start, frames);
    if (isBypassedNow)
        return processBypassed(out, frames);

    if (deliverable.hasSideChainInput)
        copySlice(block.inputs[block.inputPairCount > 1 ? 1 : 0], start, frames, sideChain);
    TransportInfo transport = block.transport;
    if (start > 0)
        transport.advance(start, getSampleRate());
    processActive(out, transport, frames);
}

void CGrendlowe_NerraPlugin::processBypassed(StereoBuffer& out, int frames) {
    bypassPeaks[0] = std::max(bypassPeaks[0], peakOfFloatBuffer(scratch.left, frames));
    bypassPeaks[1] = std::max(bypassPeaks[1], peakOfFloatBuffer(scratch.right, frames));
    effectLatencyDelay.process(scratch.left, scratch.right, out.left, out.right, frames);
    latencyDelay.process(out.left, out.right, out.left, out.right, frames);
}

void CGrendlowe_NerraPlugin::processActive(StereoBuffer& out, const TransportInfo& transport, int frames) {
    // The bypass path is kept fed, so that a switch to it plays nothing from long ago.
    effectLatencyDelay.write(scratch.left, scratch.right, frames);
    if (!deliverable.hasOutputLimiterStage)
        latencyDelay.write(scratch.left, scratch.right, frames);

    inputGain.applyStereoMetered(scratch, frames);
    effect->processSideChain(scratch, deliverable.hasSideChainInput ? sideChain : scratch, out, &transport, frames);
    // Its input is clean, but feedback at settings beyond reason may still run away. Loud as it may be, what is finite
    // is the limiter's to tame; the rest is silenced, and the chain starts afresh, as after the host's reset.
    if (hasRunaway(out, frames, kNotFinite)) {
        silenceRunaways(out, frames, kNotFinite);
        reset();
    }
    if (deliverable.hasOutputLimiterStage)
        limit(out, frames);
    outputGain.applyStereoMetered(out, frames);
}

void CGrendlowe_NerraPlugin::limit(StereoBuffer& audio, int frames) {
    if (limiterOff) {
        latencyDelay.process(audio.left, audio.right, audio.left, audio.right, frames);
    } else {
        latencyDelay.write(audio.left, audio.right, frames);
        limiter.process(audio.left, audio.right, frames);
    }
}

CGrendlowe_NerraPlugin::Levels CGrendlowe_NerraPlugin::getInputLevels() {
    return isBypassed() ? bypassPeaks : takePeaks(inputGain);
}

CGrendlowe_NerraPlugin::Levels CGrendlowe_NerraPlugin::getOutputLevels() {
    return isBypassed() ? std::exchange(bypassPeaks, {}) : takePeaks(outputGain);
}

int CGrendlowe_NerraPlugin::getChunk(void** data) {
    CSettingStore store;
    store.addData(kEffectRecord, effect->saveState());
    store.addString(kPresetNameRecord, effect->getCurrentPresetName().c_str());
    Core::Bytes chunk = store.serialize();

    const Core::ScopedLock guard(chunkLock);
    lastChunk = std::move(chunk);
    *data = lastChunk.data();
    return static_cast<int>(lastChunk.size());
}

bool CGrendlowe_NerraPlugin::setChunk(const void* data, int size) {
    CSettingStore store;
    if (!data || size <= 0 || !store.parse(Core::asBytes(data, size)))
        return false;
    const auto effectState = store.getData(kEffectRecord);
    // The name belongs to the effect's state: a state that the effect refuses doesn't rename what stays.
    if (!effectState || !effect->loadState(*effectState))
        return false;
    if (const auto presetName = store.getString(kPresetNameRecord))
        effect->setCurrentPresetName(presetName->c_str());
    return true;
}
