#pragma once

#include "dsp/CNChannelBuffer.h"
#include "framework/AudioBlock.h"
#include "platform/vst3/Records.h"

namespace Nerra {

/// Turns whatever buses a VST 3 host passes into the stereo pairs that the framework expects. The host's channels
/// are used in place. A mono input feeds both sides, a missing input is silent, and a missing output is discarded.
class BusMapper {
public:
    /// [main] False when memory is short.
    bool allocate(int maxFrames);
    int maxFrames() const { return static_cast<int>(scratch.frames()); }

    /// [audio] The piece of the call from frame `at` on, of at most `maxFrames` frames.
    void map(const Vst3::ProcessData& data, int at, int frames, AudioBlock& block);

    /// [audio] After processing, because an output may share its memory with an input: silences every channel that
    /// the framework left alone, and withdraws the host's claims that outputs are silent.
    static void finishOutputs(const Vst3::ProcessData& data, int writtenPairs);

private:
    static constexpr int kMostInputBuses = 2;  // main and side-chain

    /// Each input bus has two channels of its own after these.
    enum ScratchChannel : size_t { kDiscardLeft, kDiscardRight, kFirstInput };

    void mapInput(const Vst3::AudioBusBuffers& bus, size_t index, int at, int frames, StereoBuffer& pair);

    ::CNChannelBuffer scratch;
};

}  // namespace Nerra
