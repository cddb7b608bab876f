/*
 * Supplies the compressor's built-in presets and a factory for its processor. Thresholds are
 * written in decibels and pass through a helper, because the parameter holds a linear gain; the
 * other settings go in as they stand.
 */
#include "dsp/FastMath.h"
#include "editor/presets/FactoryPresets.h"
#include "effects/dynamics/CFXCompressor.h"

namespace {

// Goes into the same "Compressor Release" parameter as the plain times of the other presets, which
// run from 110 to 350.
constexpr float kAutoRelease = 24.0f;

// Converts decibels to the amplitude the parameter stores: -20 becomes about 0.1 and -26 about
// 0.05. A raw decibel number in its place would be a negative gain.
FactoryPreset::Setting thresholdAt(float decibels) {
    return {"Compressor Threshold", fastmath::dbToGain(decibels)};
}

}  // namespace

// Only "Side-Chain Pump" switches "Compressor Sidechain" on, so it needs a key signal.
FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXCompressor>,
        .presets =
            {
                {"Mix Bus Glue",
                 {thresholdAt(-14), {"Compressor Ratio", 2}, {"Compressor Attack", 60}, {"Compressor Release", 300}}},
                {"Smooth Vocal",
                 {thresholdAt(-20),
                  {"Compressor Ratio", 3},
                  {"Compressor Attack", 12},
                  {"Compressor Release", 180},
                  {"Compressor AutoGain", 1}}},
                {"Punchy Drums",
                 {thresholdAt(-16),
                  {"Compressor Ratio", 4},
                  {"Compressor Attack", 70},
                  {"Compressor Release", 110},
                  {"Compressor AutoGain", 1}}},
                {"Even Bass",
                 {thresholdAt(-18),
                  {"Compressor Ratio", 5},
                  {"Compressor Attack", 20},
                  {"Compressor Release", 350},
                  {"Compressor AutoGain", 1}}},
                {"Parallel Crush",
                 {thresholdAt(-34),
                  {"Compressor Ratio", FXCompressor::kInfiniteRatio},
                  {"Compressor Attack", 1},
                  {"Compressor Release", kAutoRelease},
                  {"Compressor AutoGain", 1},
                  {"Mix", 0.3f}}},
                {"Side-Chain Pump",
                 {thresholdAt(-26),
                  {"Compressor Ratio", 8},
                  {"Compressor Attack", 2},
                  {"Compressor Release", 220},
                  {"Compressor Sidechain", 1}}},
            },
    };
}
