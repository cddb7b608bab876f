/*
 * Wraps the host's channel pointers as stereo pairs and moves them on together with the transport.
 * Only the pairs counted at construction are advanced.
 */
#include "framework/AudioBlock.h"

#include <algorithm>
#include <span>

namespace {

// Null `channels` or a negative count gives no pairs.
int wrapPairs(std::span<StereoBuffer> pairs, float* const* channels, int pairCount, int frames) {
    const int count = channels ? std::clamp(pairCount, 0, AudioBlock::kMaxPairs) : 0;
    for (int i = 0; i < count; ++i)
        pairs[i].wrap(channels[2 * i], channels[2 * i + 1], frames);
    return count;
}

void advancePairs(std::span<StereoBuffer> pairs, int count, int frames) {
    for (int i = 0; i < count; ++i)
        pairs[i].advance(frames);
}

}  // namespace

// The arrays are declared before the counts, so they exist by the time `wrapPairs` fills them.
AudioBlock::AudioBlock(float* const* inputChannels, int inputPairs, float* const* outputChannels, int outputPairs,
                       int frames)
    : inputPairCount(wrapPairs(inputs, inputChannels, inputPairs, frames)),
      outputPairCount(wrapPairs(outputs, outputChannels, outputPairs, frames)), frameCount(frames) {}

void AudioBlock::init() {
    *this = AudioBlock();
}

void AudioBlock::advanceInputs(int frames) {
    advancePairs(inputs, inputPairCount, frames);
}

void AudioBlock::advanceOutputs(int frames) {
    advancePairs(outputs, outputPairCount, frames);
}

// `frameCount` stays as it was, so it doesn't tell how much is left.
void AudioBlock::advance(int frames, double sampleRate) {
    advanceInputs(frames);
    advanceOutputs(frames);
    transport.advance(frames, sampleRate);
}
