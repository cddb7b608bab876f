#pragma once

#include "framework/EffectFactory.h"

#include <memory>
#include <vector>

/// A preset as it is written down. The build turns it into a file and packs that into the plug-in.
struct FactoryPreset {
    struct Setting {
        /// The parameter's long name or, where that is not unique, its id string after "#FX#kPad%iFX%i".
        const char* parameter;
        float plainValue;
    };

    const char* name;
    /// Applied in this order. What is not named keeps its default.
    std::vector<Setting> settings;
};

struct FactoryPresets {
    /// The processor without its editor, such as `createInsertFX<CFXChorus>`.
    std::unique_ptr<CInsertFX> (*createProcessor)() = nullptr;
    std::vector<FactoryPreset> presets = {};
    /// Adds the preset of all defaults, which "Default Settings" loads and which users may replace.
    bool withDefaultPreset = true;
};

/// Defined by each deliverable, in Presets.cpp.
FactoryPresets getFactoryPresets();
