/*
 * Supplies the chorus's built-in presets, together with a factory for the bare processor, without
 * its editor. A preset is a title and a list of settings, each pairing a parameter's name with a
 * value in that parameter's own units. The names are plain strings, so the compiler cannot catch a
 * misspelt one.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/modulation/CFXChorus.h"

// Spacing inside the names is irregular and has to be kept: "Chorus LFOSpeed" but "Chorus LFO
// Depth".
FactoryPresets getFactoryPresets() {
    // Each preset names the same six parameters, so none depends on what an unnamed one would be
    // set to.
    return {
        .createProcessor = createInsertFX<CFXChorus>,
        .presets =
            {
                {"Classic Chorus",
                 {{"Chorus Time", 7.0f},
                  {"Chorus Stages", 1.0f},
                  {"Chorus Offset", 2.0f},
                  {"Chorus LFOSpeed", 0.8f},
                  {"Chorus LFO Depth", 0.45f},
                  {"Chorus Mix", 0.45f}}},
                {"Lush Ensemble",
                 {{"Chorus Time", 9.0f},
                  {"Chorus Stages", 4.0f},
                  {"Chorus Offset", 4.3f},
                  {"Chorus LFOSpeed", 0.6f},
                  {"Chorus LFO Depth", 0.5f},
                  {"Chorus Mix", 0.35f}}},
                {"Subtle Widener",
                 {{"Chorus Time", 6.0f},
                  {"Chorus Stages", 1.0f},
                  {"Chorus Offset", 9.0f},
                  {"Chorus LFOSpeed", 0.25f},
                  {"Chorus LFO Depth", 0.3f},
                  {"Chorus Mix", 0.3f}}},
                {"Vocal Doubler",
                 {{"Chorus Time", 10.0f},
                  {"Chorus Stages", 2.0f},
                  {"Chorus Offset", 9.5f},
                  {"Chorus LFOSpeed", 0.4f},
                  {"Chorus LFO Depth", 0.35f},
                  {"Chorus Mix", 0.3f}}},
                {"Fast Rotor",
                 {{"Chorus Time", 2.5f},
                  {"Chorus Stages", 2.0f},
                  {"Chorus Offset", 1.2f},
                  {"Chorus LFOSpeed", 6.2f},
                  {"Chorus LFO Depth", 0.3f},
                  {"Chorus Mix", 0.4f}}},
            },
    };
}
