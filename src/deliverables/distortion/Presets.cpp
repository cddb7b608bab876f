/*
 * Supplies the distortion's built-in presets and the factory for its processor. A preset picks one
 * of three algorithms by number, then sets the drive, the clip filter and an output gain to match;
 * tone, symmetry and mix are named only where a preset uses them.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/distortion/CFXDistortion.h"

namespace {

// Values of "Distortion Algorithm", kept as floats because settings hold floats. They have to
// follow the processor's numbering.
constexpr float kDigital = 0.0f;
constexpr float kClip = 1.0f;
constexpr float kLogic = 2.0f;

}  // namespace

// The gains keep a signal at about -18 dBFS as loud as it came in.
FactoryPresets getFactoryPresets() {
    // The gain cannot be worked out from the level alone. With kLogic, level 0.3 goes with -10 and
    // level 0.85 with -5, and mix and filters differ too. After changing any setting of a preset,
    // match its loudness again by measuring.
    return {
        .createProcessor = createInsertFX<CFXDistortion>,
        .presets =
            {
                {"Warm Saturation",
                 {{"Distortion Algorithm", kDigital},
                  {"Distortion Level", 0.3f},
                  {"Distortion Clip Filter", 12000.0f},
                  {"Distortion Gain", -2.0f}}},
                {"Crunchy Guitar",
                 {{"Distortion Algorithm", kClip},
                  {"Distortion Level", 0.6f},
                  {"Distortion Symmetry", 0.15f},
                  {"Distortion Tone", 400.0f},
                  {"Distortion Clip Filter", 9000.0f},
                  {"Distortion Gain", -10.0f}}},
                {"Parallel Drum Smash",
                 {{"Distortion Algorithm", kClip},
                  {"Distortion Level", 0.85f},
                  {"Distortion Clip Filter", 16000.0f},
                  {"Distortion Gain", -3.0f},
                  {"Distortion Mix", 0.35f}}},
                {"Bass Growl",
                 {{"Distortion Algorithm", kLogic},
                  {"Distortion Level", 0.3f},
                  {"Distortion Symmetry", 0.1f},
                  {"Distortion Clip Filter", 3500.0f},
                  {"Distortion Gain", -10.0f},
                  {"Distortion Mix", 0.6f}}},
                {"Square Fuzz",
                 {{"Distortion Algorithm", kLogic},
                  {"Distortion Level", 0.85f},
                  {"Distortion Tone", 250.0f},
                  {"Distortion Clip Filter", 7000.0f},
                  {"Distortion Gain", -5.0f}}},
                {"Megaphone",
                 {{"Distortion Algorithm", kDigital},
                  {"Distortion Level", 0.9f},
                  {"Distortion Tone", 4000.0f},
                  {"Distortion Clip Filter", 6000.0f},
                  {"Distortion Gain", -2.0f}}},
            },
    };
}
