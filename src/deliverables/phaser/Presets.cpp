/*
 * Supplies the phaser's built-in presets and the factory for its processor. Four presets sweep at
 * a free "Phaser Time"; the other two switch sync on and give a code in "Phaser Time Synced"
 * instead. Stages, feedback and both ends of the sweep are set by all six.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/modulation/CFXPhaser.h"

namespace {

// Sync codes
constexpr float kQuarterNote = 2.0f;
// A code, not a length: two bars of 4/4 last eight quarter notes, but the codes are 5 and 2. The
// delay presets number a quarter 3, so the codes cannot be exchanged.
constexpr float kTwoBars = 5.0f;

}  // namespace

// "PhaserMin" stays below "PhaserMax" in each preset; the narrowest sweep is "Liquid Vibe", from
// 0.8 to 0.97. That preset also names its feedback although it is 0, so it does not rely on the
// default.
FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXPhaser>,
        .presets =
            {
                {"Vintage Four Stage",
                 {{"Phaser Time", 0.5f},
                  {"Phaser Stages", 2.0f},
                  {"Phaser Feedback", 0.3f},
                  {"PhaserMin", 0.7f},
                  {"PhaserMax", 0.97f}}},
                {"Slow Stereo Swirl",
                 {{"Phaser Time", 0.08f},
                  {"Phaser Stages", 4.0f},
                  {"Phaser Spread", 0.5f},
                  {"Phaser Feedback", 0.45f},
                  {"PhaserMin", 0.5f},
                  {"PhaserMax", 0.96f}}},
                {"Resonant Jet",
                 {{"Phaser Time", 0.12f},
                  {"Phaser Stages", 10.0f},
                  {"Phaser Spread", 0.15f},
                  {"Phaser Feedback", 0.8f},
                  {"PhaserMin", 0.2f},
                  {"PhaserMax", 0.92f}}},
                {"Liquid Vibe",
                 {{"Phaser Time", 4.5f},
                  {"Phaser Stages", 2.0f},
                  {"Phaser Feedback", 0.0f},
                  {"Phaser Mix", 0.7f},
                  {"PhaserMin", 0.8f},
                  {"PhaserMax", 0.97f}}},
                {"Two Bar Sweep",
                 {{"Phaser Sync", 1.0f},
                  {"Phaser Time Synced", kTwoBars},
                  {"Phaser Stages", 6.0f},
                  {"Phaser Feedback", -0.6f},
                  {"PhaserMin", 0.3f},
                  {"PhaserMax", 0.95f}}},
                {"Quarter Note Bounce",
                 {{"Phaser Sync", 1.0f},
                  {"Phaser Time Synced", kQuarterNote},
                  {"Phaser Stages", 3.0f},
                  {"Phaser Spread", 1.0f},
                  {"Phaser Feedback", 0.5f},
                  {"PhaserMin", 0.6f},
                  {"PhaserMax", 0.95f}}},
            },
    };
}
