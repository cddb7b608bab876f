#pragma once

#include "editor/presets/IPresetBrowserInterface.h"

#include <memory>
#include <vector>

namespace Moxel {

class CTextEdit;

/// [gui] Lists the preset files of a folder and of its first level of sub-folders, in the file system's order, and
/// knows which is current. What is inside the files is left to a derived class.
class CPresetInterface : public IPresetBrowserInterface {
public:
    /// With a trailing separator. The list stays as it is until the next scan.
    void setPresetFolder(const char* path);
    /// Not owned; may be null.
    void setNameField(const CTextEdit* field) { nameField = field; }
    void clearList() { entries.clear(); }

    void rescan() override;
    int getPresetCount() const override { return static_cast<int>(entries.size()); }
    const PresetEntry* getPresetEntry(int index) const override;
    const char* getPresetName(int index) const override;
    int getCurrentIndex() const override { return currentIndex; }
    void selectPresetByPath(const char* path, PresetPath kind) override;

    const char* getPresetFolder() const override { return folder.c_str(); }
    const CFileTypeFilter& getFileType() const override;
    int getMenuFlags() const override { return 0; }

    void setCurrentPresetName(const char*) override {}
    const char* getNewPresetName() const override { return nameFieldTextOr("NoName"); }

    void loadPreset(int) override {}
    void applyDefaultSettings() override {}
    std::optional<std::string> getSaveTarget(const char* name, PresetPath kind) const override;
    bool confirmPresetOverwrite(const char* name, PresetPath kind) override;
    bool savePreset(const char*, PresetPath) override { return false; }
    bool renameCurrentPreset(const char* newName) override;
    void deletePreset(int index) override;
    void restoreFactoryPresets() override {}

protected:
    /// Lists a file if it has the file type's extension, once and in that very case.
    virtual void addPresetEntry(const std::string& subFolder, const std::string& fileName);
    const char* nameFieldTextOr(const char* fallback) const;

    int currentIndex = kNoPreset;

private:
    std::string extension() const;
    int indexOf(const std::string& path) const;

    std::string folder;
    std::vector<PresetEntry> entries;
    const CTextEdit* nameField = nullptr;
    /// Tells whether the host has removed the plug-in while a question was on the screen.
    std::shared_ptr<bool> lifetime = std::make_shared<bool>();
};

}  // namespace Moxel
