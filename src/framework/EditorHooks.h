#pragma once

#include <memory>

class CGrendlowe_NerraPlugin;
class CInsertFX;
class IPluginEditor;

// What the framework needs of the editor library, which defines these functions.

/// [main] The editor object of a plug-in whose effect and parameters exist. Null means that it has none.
std::unique_ptr<IPluginEditor> createPluginEditor(CGrendlowe_NerraPlugin& plugin);

/// [main, gui] Loads the preset of that name from the effect's preset folder; false when there is no such file.
/// The effect may be at the end of its construction, and has no editor view then.
bool loadPresetByName(CInsertFX& effect, const char* presetName);
