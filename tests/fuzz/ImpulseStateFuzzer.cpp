// The "IMP_" container.

#include "effects/impulse/CImpulseEngine.h"
#include "effects/impulse/Impulses.h"
#include "fuzz/support/Fuzzer.h"
#include "fuzz/support/Impulses.h"

// The engine has to take the bare container first, so that getState returns that impulse in the
// engine's own saved form as the second seed.
std::vector<Core::Bytes> Fuzzer::makeSeeds() {
    const Core::Bytes bare = containerOf(stereoNoise(40, 1), {1.0f, 0.5f});
    sharedEngine().setState(bare);
    constexpr int kFramesWithATail = 20'000;
    return {bare, sharedEngine().getState(), containerOf(spike(kFramesWithATail))};
}

void Fuzzer::run(Core::ByteSpan input) {
    CImpulseState state;
    // Unpacks into a separate state first, so a refused container ends here and only one that
    // unpacks is given to the engine and played.
    if (!state.unpack(input)) {
        require(state.getFrameCount() == 0 && state.getParameterCount() == 0, "a refused container leaves nothing");
        return;
    }
    CImpulseState copy;
    require(copy.unpack(state.pack()) && copy.readSamples().right == state.readSamples().right,
            "what was read can be saved and read again");

    sharedEngine().setState(input);
    sharedEngine().getImpulseName();
    playEngine();
}
