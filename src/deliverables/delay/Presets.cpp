/*
 * Supplies the delay's built-in presets and the factory for its processor. Two small helpers turn
 * a delay mode and a note division into named settings, and the remaining settings are written out
 * directly.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/modulation/CFXDelay.h"

namespace {

using enum DSP::DELAY::DelayMode;

// These are positions in the delay's own list of divisions, not lengths.
constexpr float kSixteenth = 1.0f;
constexpr float kEighth = 2.0f;
constexpr float kQuarter = 3.0f;
// The gated reverb's presets use 6 for a dotted eighth, so the two sets of constants cannot be
// shared.
constexpr float kDottedEighth = 8.0f;
constexpr float kQuarterTriplet = 15.0f;
// Same index as kQuarter: the preset using it differs from "Wide Ping Pong" by its Pattern type,
// not by its division.
constexpr float kThreeAgainstFour = 3.0f;

// Stores the enumerator's number as a float, so reordering DelayMode would change what these
// presets select.
FactoryPreset::Setting type(DSP::DELAY::DelayMode mode) {
    return {"Type", static_cast<float>(mode)};
}

FactoryPreset::Setting division(float index) {
    return {"DelayTimeSynced", index};
}

}  // namespace

// "Ghost Q" adds to the gain of the loop; in all of these it stays below 1, so the echoes die away.
FactoryPresets getFactoryPresets() {
    // "HPF" stays below "LPF" in each preset, 700 against 3500 at the closest in "Dub Tape";
    // crossing them would leave the echoes hardly any band to pass.
    return {
        .createProcessor = createInsertFX<CFXDelay>,
        .presets =
            {
                {"Slapback",
                 {type(Mono),
                  division(kSixteenth),
                  {"Shift", -0.3f},
                  {"Feedback", 0.1f},
                  {"LPF", 9000.0f},
                  {"HPF", 300.0f},
                  {"Mix", 0.28f}}},
                {"Dotted Eighths",
                 {type(Stereo),
                  division(kDottedEighth),
                  {"Feedback", 0.4f},
                  {"LPF", 14000.0f},
                  {"HPF", 400.0f},
                  {"Modulation", 0.35f},
                  {"Mix", 0.33f}}},
                {"Wide Ping Pong",
                 {type(PingPong),
                  division(kQuarter),
                  {"Feedback", 0.6f},
                  {"LPF", 12000.0f},
                  {"HPF", 600.0f},
                  {"Mix", 0.3f}}},
                {"Dub Tape",
                 {type(CrossOver),
                  division(kQuarterTriplet),
                  {"Feedback", 0.7f},
                  {"LPF", 3500.0f},
                  {"HPF", 700.0f},
                  {"Ghost Q", 0.3f},
                  {"Modulation", 0.8f},
                  {"Mix", 0.35f}}},
                {"Three Against Four",
                 {type(Pattern),
                  division(kThreeAgainstFour),
                  {"Feedback", 0.55f},
                  {"LPF", 11000.0f},
                  {"HPF", 500.0f},
                  {"Mix", 0.3f}}},
                {"Crumbling Echoes",
                 {type(PingPongStereo),
                  division(kEighth),
                  {"Feedback", 0.65f},
                  {"LPF", 8000.0f},
                  {"HPF", 300.0f},
                  {"Lofi", 0.5f},
                  {"Mix", 0.3f}}},
            },
    };
}
