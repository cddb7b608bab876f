/*
 * Supplies the flanger's built-in presets and the factory for its processor. Five presets run the
 * LFO at a free speed; the sixth switches sync on and gives a sync code instead. All six set
 * "FlangerGain", since the level changes with feedback and mix.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/modulation/CFXFlanger.h"

namespace {

// Belongs to "Flanger LFO Speed Synced", and has an effect only along with "Flanger Sync" at 1.
constexpr float kFourBars = 6.0f;  // a sync code

}  // namespace

// The gains take back what the delayed signal and its feedback add.
FactoryPresets getFactoryPresets() {
    // Feedback keeps a magnitude below 1, from -0.65 to 0.85, so the loop decays; a negative value
    // feeds the signal back inverted. The gain follows the mix as well: "Jet Plane" has feedback
    // 0.8 and gain 0.5, while "Metal Shimmer" has 0.85 but keeps 0.65 with a mix of 0.3.
    return {
        .createProcessor = createInsertFX<CFXFlanger>,
        .presets =
            {
                {"Tape Flange",
                 {{"Flanger Time", 0.01f},
                  {"Flanger LFO Speed", 0.1f},
                  {"Flanger Feedback", 0.15f},
                  {"FlangerGain", 0.7f}}},
                {"Jet Plane",
                 {{"Flanger Time", 0.01f},
                  {"Flanger LFO Speed", 0.07f},
                  {"Flanger Feedback", 0.8f},
                  {"Flanger Stereo Sprd", 0.1f},
                  {"FlangerGain", 0.5f}}},
                {"Hollow Tube",
                 {{"Flanger Time", 0.5f},
                  {"Flanger LFO Speed", 0.15f},
                  {"Flanger LFO Depth", 0.8f},
                  {"Flanger Feedback", -0.65f},
                  {"FlangerPhaseOutput", 1.0f},
                  {"FlangerGain", 0.6f}}},
                {"Wide Doubler",
                 {{"Flanger Time", 12.0f},
                  {"Flanger LFO Speed", 0.5f},
                  {"Flanger LFO Depth", 0.08f},
                  {"Flanger Stereo Sprd", 1.0f},
                  {"Flanger Mix", 0.4f},
                  {"FlangerGain", 0.8f}}},
                {"Metal Shimmer",
                 {{"Flanger Time", 0.01f},
                  {"Flanger LFO Speed", 3.0f},
                  {"Flanger LFO Depth", 0.02f},
                  {"Flanger Feedback", 0.85f},
                  {"Flanger Stereo Sprd", 1.0f},
                  {"FlangerPhaseFB", 1.0f},
                  {"Flanger Mix", 0.3f},
                  {"FlangerGain", 0.65f}}},
                {"Four Bar Sweep",
                 {{"Flanger Sync", 1.0f},
                  {"Flanger LFO Speed Synced", kFourBars},
                  {"Flanger Time", 1.0f},
                  {"Flanger Feedback", 0.55f},
                  {"Flanger Stereo Sprd", 0.2f},
                  {"FlangerGain", 0.65f}}},
            },
    };
}
