/*
 * Supplies the factory presets as lists of parameter names and values, with a creator for the
 * effect that, unlike the deliverable's, is given no editor. Each preset lists just the parameters
 * it sets.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/modulation/CFXModMaster.h"

namespace {

constexpr float kAutoPan = 1.0f;
constexpr float kFreqMod = 2.0f;
constexpr float kFreqModNasty = 3.0f;
// For "Mod LFO Shape": it shares its number with kFreqModNasty, but that one goes to "Mod Mode".
constexpr float kRampUp = 3.0f;
constexpr float kOneBarInSync = 0.35f;  // the rate knob's place for "1/1"

}  // namespace

// "Mod Freq." is cubed: 0.07 is 5.5 Hz, or 0.04 Hz for the panner.
FactoryPresets getFactoryPresets() {
    // Because of the cube, half the knob is an eighth of the frequency: 0.035 gives about 0.7 Hz
    // where 0.07 gives 5.5 Hz, and 0.17 about 79 Hz.
    return {
        .createProcessor = createInsertFX<CFXModMaster>,
        .presets =
            {
                {"Amp Tremolo", {{"Mod Freq.", 0.07f}, {"Mod Strngth", 0.65f}}},
                {"Robot Voice", {{"Mod Freq.", 0.17f}, {"Mod Strngth", 1.0f}}},
                {"One Bar Riser",
                 {{"Mod Freq.", 0.06f},
                  {"Mod Strngth", 0.9f},
                  {"Mod LFO->Rate", 0.25f},
                  {"Mod LFO Shape", kRampUp},
                  {"Mod LFO Sync", 1.0f},
                  {"Mod LFO Rate", kOneBarInSync}}},
                {"Drifting Pan",
                 {{"Mod Mode", kAutoPan},
                  {"Mod Freq.", 0.15f},
                  {"Mod Strngth", 0.85f},
                  {"Mod LFO->Rate", 0.1f},
                  {"Mod LFO Rate", 0.1f}}},
                {"Gentle Vibrato", {{"Mod Mode", kFreqMod}, {"Mod Freq.", 0.07f}, {"Mod Strngth", 0.12f}}},
                {"Broken Tape",
                 {{"Mod Mode", kFreqModNasty},
                  {"Mod Freq.", 0.035f},
                  {"Mod Strngth", 0.15f},
                  {"Mod LFO->Rate", 0.06f},
                  {"Mod LFO->Strgth", 0.1f},
                  {"Mod LFO Rate", 0.4f}}},
            },
    };
}
