#pragma once

#include "editor/presets/CPresetInterface.h"
#include "editor/presets/CSinglePresetFile.h"

class ParameterProperty;

namespace Moxel {

class CPresetBrowser;

/// [gui] The ".fxPreset" files of one effect.
class CSingleFXPresetInterface final : public CPresetInterface {
public:
    /// Creates the effect's preset folder. `nameProperty` is the text parameter that shows the current preset's name;
    /// it may be null. Neither is owned.
    CSingleFXPresetInterface(CInsertFX* effect, ParameterProperty* nameProperty);

    /// The view that shows this list; null while the window is closed.
    void setPresetBrowser(CPresetBrowser* view) { browser = view; }
    CPresetBrowser* getPresetBrowser() const { return browser; }

    const CFileTypeFilter& getFileType() const override;
    int getMenuFlags() const override;

    void setCurrentPresetName(const char* name) override;
    const char* getNewPresetName() const override { return nameFieldTextOr("NewPreset"); }

    /// The entry becomes current even if its file can't be loaded.
    void loadPreset(int index) override;
    void applyDefaultSettings() override;
    bool savePreset(const char* name, PresetPath kind) override;
    void restoreFactoryPresets() override;

private:
    /// Leaves out the default preset, for which the menu has a command.
    void addPresetEntry(const std::string& subFolder, const std::string& fileName) override;

    CInsertFX* effect;
    ParameterProperty* nameProperty;
    CPresetBrowser* browser = nullptr;
    const char* defaultPresetName = "";
    CSinglePresetFile file;
};

}  // namespace Moxel
