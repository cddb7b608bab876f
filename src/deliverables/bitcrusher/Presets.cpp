#include "editor/presets/FactoryPresets.h"
#include "effects/distortion/CFXBitcrusher.h"

// Both curves are steep. Bits of 0.98, 0.8, 0.5 and 0.3 are about 11.5, 8, 6 and 5 bits; at 44100 Hz, rates of
// 42000, 39000, 34500 and 27000 hold a sample for about 1.7, 3, 5 and 10 frames.
FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXBitcrusher>,
        .presets =
            {
                {"Old Sampler", {{"CrusherBits", 0.98f}, {"CrusherRate", 42000.0f}}},
                {"8-Bit Console", {{"CrusherBits", 0.8f}, {"CrusherRate", 34500.0f}}},
                {"Digital Grit", {{"CrusherBits", 0.5f}, {"CrusherRate", 44100.0f}}},
                {"Parallel Drum Crunch", {{"CrusherBits", 0.3f}, {"CrusherRate", 39000.0f}, {"CrusherMix", 0.45f}}},
                {"Talking Toy", {{"CrusherBits", 0.55f}, {"CrusherRate", 27000.0f}}},
                {"Robot Ring", {{"CrusherBits", 1.0f}, {"CrusherRate", 12000.0f}, {"CrusherMix", 0.7f}}},
            },
    };
}
