/*
 * Supplies the equalizer's built-in presets from a compact table, one row per preset and one entry
 * per band. A helper expands each row into named settings, looking the names up in the processor's
 * parameter definitions.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/equalizer/CFXEqualizer.h"

namespace {

using enum EqBandType;

/// The Q at which shelves and pass filters have no bump.
constexpr float kSmooth = 0.15f;

// Filled by position in the table below, so the order of the fields matters: {Peak, 300, -2.5f,
// 0.25f} is a 2.5 dB cut at 300 Hz.
struct Band {
    EqBandType type;
    float hertz;
    // The pass filters in the table carry 0 here.
    float gainDb;
    float q;
};

// The array reference makes a row with too many bands fail to compile. A row with too few
// compiles, and its last bands are filled with zeros.
FactoryPreset preset(const char* name, const Band (&bands)[Eq::kBandCount]) {
    FactoryPreset result{name, {}};
    for (int index = 0; index < Eq::kBandCount; ++index) {
        // Runs four times per band, so a four-band preset ends up with 16 settings.
        const auto set = [&](Eq::BandParameter which, float value) {
            result.settings.push_back({kEqParameterDefinitions[Eq::parameterOf(index, which)].longName, value});
        };
        set(Eq::kType, static_cast<float>(bands[index].type));
        set(Eq::kFrequency, bands[index].hertz);
        set(Eq::kGain, bands[index].gainDb);
        set(Eq::kQ, bands[index].q);
    }
    return result;
}

}  // namespace

FactoryPresets getFactoryPresets() {
    // clang-format off
    return {
        .createProcessor = createInsertFX<CFXEqualizer>,
        .presets = {
            preset("Vocal Presence",  {{HighPass, 90, 0, kSmooth},  {Peak, 300, -2.5f, 0.25f}, {Peak, 3500, 3, 0.35f},     {HighShelf, 11000, 2.5f, kSmooth}}),
            preset("Kick Punch",      {{HighPass, 28, 0, kSmooth},  {Peak, 65, 4, 0.2f},       {Peak, 350, -5, 0.35f},     {Peak, 3500, 4, 0.25f}}),
            preset("Bass Definition", {{LowShelf, 80, 2, kSmooth},  {Peak, 250, -3, 0.25f},    {Peak, 900, 3.5f, 0.3f},    {LowPass, 7000, 0, kSmooth}}),
            preset("Acoustic Sheen",  {{HighPass, 70, 0, kSmooth},  {Peak, 200, -3.5f, 0.2f},  {Peak, 5000, 2, 0.4f},      {HighShelf, 12000, 3, kSmooth}}),
            preset("Mix Polish",      {{LowShelf, 70, 1.5f, kSmooth}, {Peak, 400, -1, 0.5f},   {Peak, 2800, -0.5f, 0.3f},  {HighShelf, 10000, 2, kSmooth}}),
            preset("Telephone",       {{HighPass, 350, 0, kSmooth}, {HighPass, 450, 0, 0.25f}, {LowPass, 2800, 0, 0.35f},  {LowPass, 3600, 0, kSmooth}}),
        },
        .withDefaultPreset = false,
    };
    // clang-format on
}
