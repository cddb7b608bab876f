#include "hosts/vst2/NerraVST.h"

#include "framework/SampleRateRange.h"
#include "hosts/AudioPath.h"

#include <algorithm>

using namespace Vst2;

namespace {

constexpr VstTimeInfo kFallbackTimeInfo{.sampleRate = 44100.0, .tempo = 120.0};

/// Mono or stereo, and on the input side also every channel that was announced, the side-chain's included.
bool isProcessed(const VstSpeakerArrangement* arrangement, int announced) {
    if (!arrangement)
        return true;
    const int channels = arrangement->numChannels;
    return channels == 1 || channels == 2 || channels == announced;
}

void allocate(Nerra::CNChannelBuffer& buffer, int frames, int pairs, int hostChannels) {
    buffer.allocate(static_cast<size_t>(frames), static_cast<size_t>(std::max({2, 2 * pairs, hostChannels})));
}

int pairCountOf(const Nerra::CNChannelBuffer& buffer) {
    return static_cast<int>(buffer.channelCount() / 2);
}

}  // namespace

void NerraVST::resume() {
    central->reset();
    AudioEffectX::resume();
}

/// A refused rate leaves the transport going by the rate that the plug-in plays at.
void NerraVST::setSampleRate(float rate) {
    if (!SampleRateRange::contains(rate))
        return;
    AudioEffectX::setSampleRate(rate);
    central->setSampleRate(rate);
}

void NerraVST::setBlockSize(int32_t frames) {
    central->setBlockSize(frames);
    AudioEffectX::setBlockSize(frames);
    allocateBuffers();
}

/// As long as the pieces that the central object takes, however large the size that the host announced.
void NerraVST::allocateBuffers() {
    const int frames = NerraOS::preparedFrames(getBlockSize());
    allocate(inputBuffer, frames, descriptor.inputPairs, inputChannels);
    allocate(outputBuffer, frames, descriptor.outputPairs, outputChannels);
}

bool NerraVST::setBypass(bool on) {
    suspend();
    central->setBypass(on);
    return true;
}

/// A refusal changes nothing, so that the host falls back to the channels that were announced.
bool NerraVST::setSpeakerArrangement(const VstSpeakerArrangement* input, const VstSpeakerArrangement* output) {
    const AEffect& record = *getAeffect();
    if (!isProcessed(input, record.numInputs) || !isProcessed(output, 2))
        return false;
    if (input)
        inputChannels = std::min(input->numChannels, record.numInputs);
    if (output)
        outputChannels = std::min(output->numChannels, record.numOutputs);
    allocateBuffers();
    return true;
}

int32_t NerraVST::processEvents(const VstEvents& events) {
    for (int32_t i = 0; i < events.numEvents; ++i) {
        const VstMidiEvent* event = events.at(i);
        if (!event || event->type != kVstMidiType)
            continue;
        const auto& bytes = event->midiData;
        midiEvents.push_back({.sampleOffset = event->deltaFrames,
                              .raw = {bytes[0], bytes[1], bytes[2]},
                              .type = static_cast<MidiEvent::Type>(bytes[0] & 0xF0),
                              .velocity = static_cast<float>(bytes[2] & 0x7F) / 127.0f});
    }
    return 1;
}

const VstTimeInfo& NerraVST::readTimeInfo(int32_t wantedFlags) {
    const VstTimeInfo* time = getTimeInfo(wantedFlags);
    return time ? *time : kFallbackTimeInfo;
}

TransportInfo NerraVST::readTransport() {
    const VstTimeInfo& time = readTimeInfo(kVstAllTimeInfo);
    const auto has = [&](TimeInfoFlag flag) { return (time.flags & flag) != 0; };
    return {.samplePosition = time.samplePos,
            .ppqPosition = time.ppqPos,
            .barStartPosition = time.barStartPos,
            .tempo = static_cast<float>(time.tempo),
            .samplesToNextBeat = samplesToNextBeat(time.tempo, time.ppqPos, getSampleRate()),
            .transportChanged = has(kVstTransportChanged),
            .playing = has(kVstTransportPlaying),
            .cycleActive = has(kVstTransportCycleActive),
            .recording = has(kVstTransportRecording),
            .automationWriting = has(kVstAutomationWriting),
            .automationReading = has(kVstAutomationReading)};
}

/// A block longer than the buffers, which a host may send without announcing it, is played in pieces as long as
/// they are, as though the host had sent those.
void NerraVST::processReplacing(float** inputs, float** outputs, int32_t frames) {
    if (!midiEvents.empty()) {
        central->processMidiEvents(midiEvents);
        midiEvents.clear();
    }
    const auto longest = static_cast<int32_t>(std::min(inputBuffer.frames(), outputBuffer.frames()));
    if (inputBuffer.channelCount() == 0 || outputBuffer.channelCount() == 0 || !outputs || longest == 0)
        return;

    // Never more channels than the record announces: those are all that the host's arrays need to hold.
    const AEffect& record = *getAeffect();
    const int readChannels = std::max(std::min(inputChannels, record.numInputs), 0);
    const int writtenChannels = std::max(std::min(outputChannels, record.numOutputs), 0);
    TransportInfo transport = readTransport();
    for (int32_t at = 0; at < frames; at += longest) {
        const int32_t piece = std::min(frames - at, longest);
        const auto length = static_cast<size_t>(piece);
        inputBuffer.copyIn(inputs, static_cast<size_t>(readChannels), length, static_cast<size_t>(at));
        if (readChannels == 0)
            std::fill_n(inputBuffer.channel(0), length, 0.0f);
        if (readChannels < 2)
            std::copy_n(inputBuffer.channel(0), length, inputBuffer.channel(1));

        AudioBlock block(inputBuffer.channels(), pairCountOf(inputBuffer), outputBuffer.channels(),
                         pairCountOf(outputBuffer), piece);
        block.transport = transport;
        Nerra::processInPieces(*central, block, getSampleRate(), Nerra::longestPiece(*central, piece),
                               [](AudioBlock&) {});
        transport = block.transport;
        outputBuffer.copyOut(outputs, static_cast<size_t>(writtenChannels), length, static_cast<size_t>(at));
    }
}
