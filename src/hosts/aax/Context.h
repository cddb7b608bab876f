#pragma once

#include "platform/aax/Description.h"

class Nerra_AAX_Wrapper;

namespace Nerra {

/// What an AAX host hands a process procedure for one instance.
struct AaxContext {
    /// The members' positions, by which the description declares them.
    enum Field : int32_t {
        kBypass,
        kInputs,
        kOutputs,
        kSideChain,
        kFrames,
        kSampleRate,
        kMidiInput,
        kTransport,
        kWrapper,
        kFieldCount,
    };

    const int32_t* bypass;  ///< not read: the bypass arrives as a parameter
    float* const* inputs;
    float* const* outputs;
    const int32_t* sideChainIndex;  ///< among the inputs; 0 without a signal
    const int32_t* frames;
    const float* sampleRate;
    Aax::IMidiNode* midiInput;  ///< for an effect a placeholder, not a node
    Aax::IMidiNode* transport;
    Nerra_AAX_Wrapper* const* wrapper;
};
static_assert(sizeof(AaxContext) == AaxContext::kFieldCount * sizeof(void*));

}  // namespace Nerra
