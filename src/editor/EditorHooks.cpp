/*
 * Wraps an effect's own view as the plug-in's editor and loads a preset file by name for an
 * effect.
 */
#include "framework/EditorHooks.h"

#include "editor/CFXEditorWrapper.h"
#include "editor/CFXGenericEditor.h"
#include "editor/presets/ContentLocation.h"
#include "framework/CGrendlowe_NerraPlugin.h"

std::unique_ptr<IPluginEditor> createPluginEditor(CGrendlowe_NerraPlugin& plugin) {
    // Null both for a missing view and for one of another class; either way there is no editor.
    auto* effectView = dynamic_cast<Moxel::CFXGenericEditor*>(plugin.getEffectEditor());
    if (!effectView)
        return nullptr;
    return std::make_unique<Moxel::CFXEditorWrapper>(plugin, *effectView);
}

bool loadPresetByName(CInsertFX& effect, const char* presetName) {
    std::string path = toFolderPrefix(GetContentLocation(effect.getName())) + presetName;
    return Moxel::CSinglePresetFile().load(&effect, path.append(Moxel::kPresetExtension).c_str());
}
