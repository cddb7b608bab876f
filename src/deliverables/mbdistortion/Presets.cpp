#include "editor/presets/FactoryPresets.h"
#include "effects/distortion/CFXMBDistortion.h"

namespace {

struct Band {
    float level;
    float gainDecibels;
};

FactoryPreset preset(const char* name, float lowerSplit, float upperSplit, Band low, Band mid, Band high, float mix) {
    // The lower split goes first: that makes room for the upper one.
    return {name,
            {{"Split Freq. B1-B2", lowerSplit},
             {"Split Freq. B2-B3", upperSplit},
             {"Level Band 1", low.level},
             {"Gain Band 1", low.gainDecibels},
             {"Level Band 2", mid.level},
             {"Gain Band 2", mid.gainDecibels},
             {"Level Band 3", high.level},
             {"Gain Band 3", high.gainDecibels},
             {"Mix", mix}}};
}

}  // namespace

// The gains take back most of what the shapers add to a signal at about -18 dBFS.
FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXMBDistortion>,
        .presets =
            {
                preset("Gentle Glue", 200, 4000, {0.15f, -2.5f}, {0.2f, -3.5f}, {0.1f, -2}, 1),
                preset("Bass Grit, Clean Sub", 120, 2500, {0, 0}, {0.65f, -5}, {0.3f, -5}, 1),
                preset("Drum Punch", 160, 5000, {0.35f, -2}, {0.55f, -6}, {0.3f, -5}, 0.6f),
                preset("Vocal Presence", 400, 3500, {0, 0}, {0.2f, -3}, {0.45f, -6}, 0.7f),
                preset("Air Exciter", 1500, 7000, {0, 0}, {0, 0}, {0.6f, -6}, 0.5f),
                preset("Broken Radio", 500, 2500, {0, -18}, {0.9f, -3}, {0.4f, -20}, 1),
            },
    };
}
