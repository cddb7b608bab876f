/*
 * Supplies the limiter's built-in presets, which differ in release time alone, from 8 to 700
 * milliseconds; "Automatic" passes the processor's own constant through the same parameter.
 */
#include "editor/presets/FactoryPresets.h"
#include "effects/dynamics/CFXLimiter.h"

FactoryPresets getFactoryPresets() {
    return {
        .createProcessor = createInsertFX<CFXLimiter>,
        .presets =
            {
                {"Automatic", {{"Limiter Release", FXLimiter::kAutoReleaseMs}}},
                {"Loud and Dense", {{"Limiter Release", 8}}},
                {"Drum Peaks", {{"Limiter Release", 30}}},
                {"Clean Master", {{"Limiter Release", 200}}},
                {"Slow Safety Net", {{"Limiter Release", 700}}},
            },
    };
}
