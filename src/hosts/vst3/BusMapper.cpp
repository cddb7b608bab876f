#include "hosts/vst3/BusMapper.h"

#include <algorithm>

using Vst3::AudioBusBuffers;

namespace Nerra {
namespace {

float* channelOf(const AudioBusBuffers& bus, int index, float* fallback = nullptr) {
    float* channel = bus.channelBuffers32 && index < bus.numChannels ? bus.channelBuffers32[index] : nullptr;
    return channel ? channel : fallback;
}

/// Frame `at` of the host's channel, or the start of the fallback, which holds one piece.
float* channelOf(const AudioBusBuffers& bus, int index, int at, float* fallback) {
    float* channel = channelOf(bus, index);
    return channel ? channel + at : fallback;
}

}  // namespace

bool BusMapper::allocate(int maxFrames) {
    return scratch.allocate(static_cast<size_t>(maxFrames), kFirstInput + 2 * kMostInputBuses);
}

void BusMapper::map(const Vst3::ProcessData& data, int at, int frames, AudioBlock& block) {
    block.frameCount = frames;
    block.inputPairCount = data.inputs ? std::clamp(data.numInputs, 0, kMostInputBuses) : 0;
    block.outputPairCount = std::min(data.numOutputs, AudioBlock::kMaxPairs);

    if (block.inputPairCount == 0)  // the first pair is read all the same
        mapInput({}, 0, at, frames, block.inputs[0]);
    for (size_t i = 0; i < static_cast<size_t>(block.inputPairCount); ++i)
        mapInput(data.inputs[i], i, at, frames, block.inputs[i]);
    for (size_t i = 0; i < static_cast<size_t>(block.outputPairCount); ++i)
        block.outputs[i].wrap(channelOf(data.outputs[i], 0, at, scratch.channel(kDiscardLeft)),
                              channelOf(data.outputs[i], 1, at, scratch.channel(kDiscardRight)), frames);
}

void BusMapper::mapInput(const AudioBusBuffers& bus, size_t index, int at, int frames, StereoBuffer& pair) {
    float* left = channelOf(bus, 0, at, nullptr);
    float* right = channelOf(bus, 1, at, nullptr);
    if (!left) {
        left = scratch.channel(kFirstInput + 2 * index);
        std::fill_n(left, frames, 0.0f);
    }
    // Left is settled first because right copies it: a bus with neither channel is silent on both
    // sides.
    if (!right) {
        right = scratch.channel(kFirstInput + 2 * index + 1);
        std::copy_n(left, frames, right);
    }
    pair.wrap(left, right, frames);
}

void BusMapper::finishOutputs(const Vst3::ProcessData& data, int writtenPairs) {
    for (int index = 0; index < data.numOutputs; ++index) {
        AudioBusBuffers& bus = data.outputs[index];
        bus.silenceFlags = 0;
        // A written pair covers channels 0 and 1 only. With one written pair, a six-channel first
        // bus has 2 to 5 cleared, and a second bus is cleared from 0.
        for (int channel = index < writtenPairs ? 2 : 0; channel < bus.numChannels; ++channel)
            if (float* samples = channelOf(bus, channel))
                std::fill_n(samples, data.numSamples, 0.0f);
    }
}

}  // namespace Nerra
