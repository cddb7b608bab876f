/*
 * Prepares the central object for a sample rate and block length, then turns each host block into
 * work for it. Parameter changes come first, then events, and then the audio, which is mapped and
 * played in pieces. Controllers that arrive as parameters and ordinary events meet in `midiEvents`
 * and are delivered together. Buffers are sized during set-up, before blocks arrive. `processing`
 * and `lastProcessCall` are atomic, because the main thread reads them to judge whether blocks are
 * still coming.
 */
#include "hosts/vst3/Nerra_VST3.h"

#include "framework/SampleRateRange.h"
#include "hosts/AudioPath.h"
#include "hosts/vst3/MidiConversion.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace Vst3;

namespace {

constexpr ProcessContext kMissingContext{.sampleRate = 44100.0, .tempo = 1.0};

constexpr SpeakerArrangement kNoSpeakers = 0;

/// The side-chain may also be switched off.
bool isProcessed(SpeakerArrangement arrangement, BusType type) {
    return arrangement == kMono || arrangement == kStereo || (type == kAux && arrangement == kNoSpeakers);
}

// Hosts may send a block with no samples or buses just to deliver changes. Input is demanded only
// of plug-ins that declare a main input.
bool bringsAudio(const ProcessData& data, bool needsInput) {
    return data.numSamples > 0 && data.outputs && data.numOutputs > 0 &&
           (!needsInput || (data.inputs && data.numInputs > 0));
}

/// [any]
int64_t steadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TransportInfo transportOf(const ProcessContext& context, double sampleRate) {
    return {.samplePosition = static_cast<double>(context.projectTimeSamples),
            .ppqPosition = context.projectTimeMusic,
            .barStartPosition = context.barPositionMusic,
            .tempo = static_cast<float>(context.tempo),
            .samplesToNextBeat = samplesToNextBeat(context.tempo, context.projectTimeMusic, sampleRate),
            .transportChanged = true,
            .playing = (context.state & kPlaying) != 0,
            .cycleActive = (context.state & kCycleActive) != 0,
            .recording = (context.state & kRecording) != 0,
            .automationWriting = true,
            .automationReading = true};
}

}  // namespace

Result Nerra_VST3::setupProcessing(const ProcessSetup* setup) {
    if (!setup || setup->maxSamplesPerBlock < 1 || !SampleRateRange::contains(setup->sampleRate))
        return kInvalidArgument;
    return guarded([&] {
        // The new rate is compared before it is stored, and stored at once, so that it stays in
        // step with the central object even if the allocation below fails.
        if (central && setup->sampleRate != processSetup.sampleRate)
            central->setSampleRate(static_cast<float>(setup->sampleRate));
        processSetup.sampleRate = setup->sampleRate;

        // What counts is the prepared length, not the announced one: if it is unchanged, the
        // buffers stay. Without a central object nothing is allocated here; `initialize` does that
        // from the stored length.
        if (const int frames = NerraOS::preparedFrames(setup->maxSamplesPerBlock);
            central && frames != busMapper.maxFrames()) {
            central->setBlockSize(setup->maxSamplesPerBlock);
            if (!busMapper.allocate(frames))
                return kOutOfMemory;
        }
        processSetup.maxSamplesPerBlock = setup->maxSamplesPerBlock;
        return SingleComponentEffect::setupProcessing(setup);
    });
}

Result Nerra_VST3::setBusArrangements(const SpeakerArrangement* inputs, int32_t inputCount,
                                      const SpeakerArrangement* outputs, int32_t outputCount) {
    if (inputCount < 0 || outputCount < 0 || (inputCount > 0 && !inputs) || (outputCount > 0 && !outputs))
        return kInvalidArgument;
    for (int32_t bus = 0; bus < inputCount; ++bus) {
        // The type is needed because only an auxiliary input may have no speakers. A bus without
        // information is left for the base class to judge.
        BusInfo info{};
        if (getBusInfo(kAudio, kInput, bus, &info) == kResultOk && !isProcessed(inputs[bus], info.busType))
            return kResultFalse;
    }
    for (int32_t bus = 0; bus < outputCount; ++bus)
        if (!isProcessed(outputs[bus], kMain))
            return kResultFalse;
    return SingleComponentEffect::setBusArrangements(inputs, inputCount, outputs, outputCount);
}

Result Nerra_VST3::setActive(Bool on) {
    // Noted on starting, so that the idle time before it does not look like a pause.
    lastProcessCall.store(steadyNanoseconds(), std::memory_order_relaxed);
    processing.store(on != 0, std::memory_order_relaxed);  // for a host that never calls setProcessing
    suspendOrResume(on != 0);
    return kResultOk;
}

Result Nerra_VST3::setProcessing(Bool on) {
    lastProcessCall.store(steadyNanoseconds(), std::memory_order_relaxed);
    processing.store(on != 0, std::memory_order_relaxed);
    return kResultOk;
}

bool Nerra_VST3::hostIsProcessing() const {
    if (!processing.load(std::memory_order_relaxed))
        return false;
    if (processSetup.processMode == kOffline)
        return true;  // a rendering host may wait for anything between blocks
    const double blockNanoseconds = 1e9 * processSetup.maxSamplesPerBlock / processSetup.sampleRate;
    const auto pause = static_cast<double>(steadyNanoseconds() - lastProcessCall.load(std::memory_order_relaxed));
    // The half second rules for ordinary blocks and the four blocks for long ones: 512 frames at
    // 48000 Hz give 43 ms, so the limit is 500 ms, while 8192 frames at 44100 Hz give 743 ms.
    return pause < std::max(kPausedAfterBlocks * blockNanoseconds, static_cast<double>(kPausedAfterNanoseconds));
}

void Nerra_VST3::suspendOrResume(bool on) {
    if (central && on) {
        central->onResume();
        central->reset();
    } else if (central) {
        central->onSuspend();
    }
}

Result Nerra_VST3::process(ProcessData* data) {
    // Noted before any check, so that refused or empty calls also show that the host has not
    // paused.
    lastProcessCall.store(steadyNanoseconds(), std::memory_order_relaxed);
    if (!data)
        return kInvalidArgument;
    return central ? guarded([&] { return processBlock(*data); }) : kNotInitialized;
}

Result Nerra_VST3::processBlock(ProcessData& data) {
    // Parameters go first, because MIDI proxies among them add to `midiEvents`, which
    // `deliverMidi` hands on and empties.
    if (data.inputParameterChanges)
        takeParameterChanges(*data.inputParameterChanges);
    deliverMidi(data.inputEvents);

    if (!bringsAudio(data, descriptor.inputPairs > 0)) {
        central->flushParameterChanges();  // the host may well save the state next
        return kResultOk;
    }
    const ProcessContext& context = data.processContext ? *data.processContext : kMissingContext;
    hostTempo.store(static_cast<float>(context.tempo), std::memory_order_relaxed);
    // With no frames prepared, the loop below would never advance.
    if (busMapper.maxFrames() == 0 || data.symbolicSampleSize != kSample32)
        return kResultFalse;  // the changes wait for the next block

    // A host may claim more buses than were declared; what lies beyond them is not its buffers.
    ProcessData declared = data;
    // `declareBuses` makes one main input however many input pairs there are, so the count is at
    // most 1, plus 1 for the side-chain.
    declared.numInputs = std::min(data.numInputs, (descriptor.inputPairs > 0 ? 1 : 0) + (descriptor.sideChain ? 1 : 0));
    declared.numOutputs = std::min(data.numOutputs, descriptor.outputPairs);
    AudioBlock block;
    block.transport = transportOf(context, processSetup.sampleRate);
    const double sampleRate = context.sampleRate > 0.0 ? context.sampleRate : processSetup.sampleRate;

    // A block longer than the host announced, as some send after a change of buffers or when rendering, plays in
    // pieces of the announced length, as though the host had sent those.
    central->alignParameterChanges(block, data.numSamples);
    // With 512 frames prepared, a block of 1200 plays as 512, 512 and 176. `frameCount` is the
    // step, which is why `processSubBlocks` must restore it.
    for (int at = 0; at < data.numSamples; at += block.frameCount) {
        busMapper.map(declared, at, std::min(data.numSamples - at, busMapper.maxFrames()), block);
        processSubBlocks(block, sampleRate);
    }
    central->clearParameterChanges();
    Nerra::BusMapper::finishOutputs(declared, descriptor.outputPairs);
    return kResultOk;
}

/// Only the last point of each parameter counts.
void Nerra_VST3::takeParameterChanges(IParameterChanges& changes) {
    for (int32_t index = 0, count = changes.getParameterCount(); index < count; ++index) {
        IParamValueQueue* queue = changes.getParameterData(index);
        // A null queue counts as one without points. Of points at 0, 128 and 500, the one at 500
        // is taken, with its offset.
        const int32_t points = queue ? queue->getPointCount() : 0;
        int32_t offset = 0;
        double value = 0.0;
        if (points > 0 && queue->getPoint(points - 1, &offset, &value) == kResultOk && !std::isnan(value))
            takeParameterChange(queue->getParameterId(), clampNormalized(value), offset);
    }
}

void Nerra_VST3::takeParameterChange(ParamId tag, double value, int32_t offset) {
    if (NerraVST3Parameter* mirror = findMirror(tag)) {
        if (mirror->isEditing())
            return;
        // An unchanged value is not queued, so it causes no extra sub-block. The value is compared
        // as the float that would be queued, since 0.1 as a double differs from 0.1 as a float.
        if (static_cast<float>(value) != mirror->getProperty().getNormalizedValue())
            central->queueParameterChange(&mirror->getProperty(), static_cast<float>(value), offset);
        mirror->showHostValue(value);
    } else if (tag == kOwnBypassTag && findParameter(tag)) {
        // This switch exists only when no framework parameter serves as bypass. Zero resumes and
        // resets the central object; anything else suspends it.
        suspendOrResume(value == 0.0);
    } else if (const auto proxy = Nerra::MidiProxy::fromTag(tag); proxy && descriptor.isInstrument()) {
        midiEvents.push_back(proxy->toMidi(value, offset));
    }
}

void Nerra_VST3::deliverMidi(IEventList* events) {
    for (int32_t index = 0, count = events ? events->getEventCount() : 0; index < count; ++index) {
        Event event{};
        if (events->getEvent(index, &event) != kResultOk)
            continue;
        if (const std::optional<MidiEvent> message = Nerra::toMidi(event))
            midiEvents.push_back(*message);
    }
    // Proxies may have left messages even when the host sent no events. Theirs stand ahead of the
    // events in the list, whatever their offsets.
    if (!midiEvents.empty())
        central->processMidiEvents(midiEvents);
    midiEvents.clear();
}

/// Each sub-block ends just before the next queued change, so that automation lands on its sample. Leaves the block
/// as it found it, at its end.
void Nerra_VST3::processSubBlocks(AudioBlock& block, double sampleRate) {
    const int frames = block.frameCount;
    const int limit = central->getMaxSubBlockSize();
    // The limit applies from twice its length on: with a limit of 64, a block of 512 is cut into
    // pieces of at most 64, while one of 100 stays whole unless a change divides it. Zero or less
    // means no limit.
    const int longest = limit > 0 && frames / 2 >= limit ? limit : frames;

    Nerra::processInPieces(*central, block, sampleRate, longest,
                           [this](AudioBlock& piece) { central->applyDueParameterChanges(piece.frameCount); });
    block.frameCount = frames;
}
