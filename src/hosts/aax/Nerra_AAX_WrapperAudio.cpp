#include "hosts/aax/Nerra_AAX_Wrapper.h"

#include "hosts/AudioPath.h"

namespace {

/// The host's channels as left and right of each pair.
class ChannelPairs {
public:
    /// A mono channel serves both sides.
    ChannelPairs(float* const* hostChannels, int pairs, AAX_EStemFormat stem) {
        for (int pair = 0; pair < pairs; ++pair) {
            if (stem == AAX_eStemFormat_Mono)
                add(hostChannels[pair], hostChannels[pair]);
            else
                add(hostChannels[2 * pair], hostChannels[2 * pair + 1]);
        }
    }

    void add(float* left, float* right) {
        if (count == AudioBlock::kMaxPairs)
            return;
        channels[2 * count] = left;
        channels[2 * count + 1] = right;
        ++count;
    }

    std::array<float*, 2 * AudioBlock::kMaxPairs> channels{};
    int count = 0;
};

/// The host's input array holds the stem's channels and, behind them, the one side-chain channel; 0 names none. An
/// index beyond the array would have us read what the host never gave, so the block then runs without a side-chain.
bool holdsSideChainAt(AAX_EStemFormat input, int32_t index) {
    constexpr int32_t kSideChainChannels = 1;
    const int32_t channels = (input == AAX_eStemFormat_Mono ? 1 : 2) + kSideChainChannels;
    return index > 0 && index < channels;
}

TransportInfo readTransport(Aax::IMidiNode* node, double sampleRate) {
    TransportInfo info;
    double tempo = NerraCallback::kUnknownTempo;
    int64_t position = 0;
    if (AAX_ITransport* transport = node ? node->GetTransport() : nullptr) {
        transport->GetCurrentTempo(&tempo);
        transport->GetCurrentMeter(&info.timeSigNumerator, &info.timeSigDenominator);
        transport->IsTransportPlaying(&info.playing);
        transport->GetCurrentNativeSampleLocation(&position);
    }
    info.tempo = static_cast<float>(tempo);
    info.samplePosition = static_cast<double>(std::max<int64_t>(position, 0));  // negative in a pre-roll
    info.ppqPosition = info.samplePosition / (sampleRate * 60.0 / tempo);
    info.samplesToNextBeat = samplesToNextBeat(tempo, info.ppqPosition, sampleRate);
    return info;
}

}  // namespace

void Nerra_AAX_Wrapper::process(const Nerra::AaxContext& context, AAX_EStemFormat input, AAX_EStemFormat output) {
    if (!central)
        return;
    if (midiEnabled)
        deliverMidi(context.midiInput);

    ChannelPairs inputs(context.inputs, central->getInputPairCount(), input);
    if (descriptor.sideChain && context.sideChainIndex && holdsSideChainAt(input, *context.sideChainIndex)) {
        float* const sideChain = context.inputs[*context.sideChainIndex];
        inputs.add(sideChain, sideChain);
    }
    const ChannelPairs outputs(context.outputs, central->getOutputPairCount(), output);
    AudioBlock block(inputs.channels.data(), inputs.count, outputs.channels.data(), outputs.count, *context.frames);
    block.transport = readTransport(context.transport, *context.sampleRate);

    const int longest = Nerra::longestPiece(*central, std::clamp(central->getBlockSize(), 1, kBlockSize));
    Nerra::processInPieces(*central, block, *context.sampleRate, longest, [&](AudioBlock& piece) {
        // With both sides in the host's one channel, whatever works in place would act on it twice.
        if (output == AAX_eStemFormat_Mono)
            for (StereoBuffer& pair : std::span(piece.outputs).first(piece.outputPairCount))
                pair.right = spareChannel.data();
    });
}

void Nerra_AAX_Wrapper::deliverMidi(Aax::IMidiNode* node) {
    const Aax::MidiBuffer* buffer = node ? node->GetNodeBuffer() : nullptr;
    if (!buffer || buffer->count == 0)
        return;
    midiEvents.clear();
    for (const AAX_CMidiPacket& packet : std::span(buffer->packets, buffer->count))
        midiEvents.push_back(
            {.sampleOffset = static_cast<int32_t>(packet.mTimestamp), .raw = std::to_array(packet.mData)});
    central->processMidiEvents(midiEvents);
}
