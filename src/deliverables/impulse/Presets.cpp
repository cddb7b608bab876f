#include "editor/presets/FactoryPresets.h"
#include "effects/impulse/CFXImpulse.h"

// None: a preset of this effect is mostly its impulse, and those are the user's.
FactoryPresets getFactoryPresets() {
    return {.createProcessor = createInsertFX<CFXImpulse>, .withDefaultPreset = false};
}
