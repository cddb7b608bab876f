#pragma once

#include "dsp/StereoBuffer.h"
#include "framework/TransportInfo.h"

#include <array>

/// Everything that one process call receives. The pairs borrow the host's memory.
struct AudioBlock {
    static constexpr int kMaxPairs = 24;

    AudioBlock() = default;

    /// Pair i is channels 2i and 2i + 1. Pairs beyond kMaxPairs are left out.
    AudioBlock(float* const* inputChannels, int inputPairs, float* const* outputChannels, int outputPairs, int frames);

    /// Back to no pairs, no frames and no transport.
    void init();

    void advanceInputs(int frames);
    void advanceOutputs(int frames);

    /// Moves inputs, outputs and transport on to the next sub-block.
    void advance(int frames, double sampleRate);

    std::array<StereoBuffer, kMaxPairs> inputs;  ///< the main input, then the side-chain
    std::array<StereoBuffer, kMaxPairs> outputs;
    int inputPairCount = 0;
    int outputPairCount = 0;
    int frameCount = 0;
    TransportInfo transport;
};
