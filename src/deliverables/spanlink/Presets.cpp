/*
 * Supplies the stereo matrix's built-in presets, most of them a single setting.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/reverb/CFXStereoMatrix.h"

// Level 0 removes a part entirely: "Mono" drops the sides, "Sides Only" the middle.
FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXStereoMatrix>,
        .presets =
            {
                {"Mono", {{"Stereo Level", 0}}},
                {"Narrower", {{"Stereo Level", 55}}},
                {"Wider", {{"Mono Level", 95}, {"Stereo Level", 145}}},
                {"Sides Only", {{"Mono Level", 0}}},
                {"Mono to Stereo", {{"Right DelayTime", 12}, {"Stereo Level", 80}}},
                {"Lean Right", {{"Left DelayTime", 0.6f}}},
            },
    };
}
