#include "presets/PresetWriter.h"

#include "CORE/Files.h"
#include "CORE/Paths.h"
#include "editor/presets/CSinglePresetFile.h"
#include "framework/CGrendlowe_NerraPlugin.h"
#include "framework/EditorHooks.h"
#include "framework/IPluginEditor.h"

#include <set>
#include <stdexcept>

// These two take the place of the editor library's.

std::unique_ptr<IPluginEditor> createPluginEditor(CGrendlowe_NerraPlugin&) {
    return nullptr;
}

bool loadPresetByName(CInsertFX&, const char*) {
    return false;
}

namespace {

[[noreturn]] void fail(const FactoryPreset& preset, const std::string& reason) {
    throw std::runtime_error(Core::format("Preset \"%s\": %s", preset.name, reason.c_str()));
}

/// Only the effect's own parameters can be set, so Bypass stays off.
ParameterProperty& findParameter(CInsertFX& effect, const FactoryPreset& preset, const std::string& name) {
    if (auto* byId = effect.getPropertyManager()->findParameterByIdString(("#FX#kPad1FX0" + name).c_str()))
        return *byId;

    std::vector<ParameterProperty*> matches;
    for (int i = 0; i < effect.getParameterCount(); ++i)
        if (name == effect.getParameter(i)->getName())
            matches.push_back(effect.getParameter(i));
    if (matches.size() != 1)
        fail(preset, Core::format("%zu parameters are named \"%s\"", matches.size(), name.c_str()));
    return *matches.front();
}

void applySettings(CInsertFX& effect, const FactoryPreset& preset) {
    effect.loadDefaultPreset();
    for (const auto& [name, value] : preset.settings)
        findParameter(effect, preset, name).setValue(value);

    // Checked at the end, as a value may not only be out of range but be moved by a later setting.
    for (const auto& [name, value] : preset.settings)
        if (const float kept = findParameter(effect, preset, name).getValue(); kept != value)
            fail(preset, Core::format("\"%s\" is %g instead of %g", name, kept, value));
}

void writePreset(const Deliverable& deliverable, const FactoryPreset& preset, const std::string& folder) {
    // The whole plug-in, so that the file has the same parameters as one that a user saves.
    const auto plugin = std::make_unique<CGrendlowe_NerraPlugin>(nullptr, deliverable);
    applySettings(plugin->getEffect(), preset);

    const std::string path = Core::joinPath(folder, preset.name).append(Moxel::kPresetExtension);
    if (!Moxel::CSinglePresetFile().save(&plugin->getEffect(), path.c_str()))
        fail(preset, "can't write " + path);
}

}  // namespace

void writeFactoryPresets(const FactoryPresets& table, const std::string& folder) {
    std::vector<FactoryPreset> presets = table.presets;
    if (table.withDefaultPreset)
        presets.push_back({CInsertFX().getDefaultPresetName(), {}});

    createDirectoryTree(folder.c_str());
    std::set<std::string> names;
    for (const FactoryPreset& preset : presets) {
        if (!names.insert(preset.name).second)
            fail(preset, "the name is used twice");
        writePreset({.createEffect = table.createProcessor}, preset, folder);
    }
}
