#pragma once

#include <optional>
#include <string>

namespace Moxel {

struct CFileTypeFilter;

/// One file of a preset folder.
struct PresetEntry {
    std::string path;       ///< with '/' separators
    std::string name;       ///< the file's, without its extension
    std::string subFolder;  ///< empty at the top of the folder
};

/// The commands that a preset menu offers beside saving.
enum PresetMenuFlag : int {
    kOfferRestoreFactoryPresets = 2,
    kOfferGoToFolder = 4,
    kOfferDeleteAndRename = 8,
    kOfferDefaultSettings = 16,
};

/// How to read a text that names a preset file.
enum class PresetPath {
    Absolute,
    Relative,  ///< to the preset folder, which it may not leave
};

/// [gui] The presets of one folder, as the preset browser works with them.
class IPresetBrowserInterface {
public:
    static constexpr int kNoPreset = -1;

    virtual ~IPresetBrowserInterface() = default;

    // The list

    /// The current preset stays the same file, or there is none if that has gone.
    virtual void rescan() = 0;
    virtual int getPresetCount() const = 0;
    /// Null outside the list. Both last until the next scan.
    virtual const PresetEntry* getPresetEntry(int index) const = 0;
    virtual const char* getPresetName(int index) const = 0;
    virtual int getCurrentIndex() const = 0;
    /// Rescans. Null selects nothing; a file that isn't listed leaves the selection as it is.
    virtual void selectPresetByPath(const char* path, PresetPath kind) = 0;

    virtual const char* getPresetFolder() const = 0;
    virtual const CFileTypeFilter& getFileType() const = 0;
    /// `PresetMenuFlag` bits.
    virtual int getMenuFlags() const = 0;

    // The name on display

    virtual void setCurrentPresetName(const char* name) = 0;
    /// What a save dialog proposes.
    virtual const char* getNewPresetName() const = 0;

    // The files

    virtual void loadPreset(int index) = 0;
    virtual void applyDefaultSettings() = 0;
    /// The file that a name stands for when saving, extension included; none when it would leave the folder.
    virtual std::optional<std::string> getSaveTarget(const char* name, PresetPath kind) const = 0;
    /// Asks only when the file exists.
    virtual bool confirmPresetOverwrite(const char* name, PresetPath kind) = 0;
    virtual bool savePreset(const char* name, PresetPath kind) = 0;
    /// False when the name is refused because it is blank or would leave the folder, or when the file cannot be
    /// renamed: another preset has the name already, or the folder has gone. No other preset is ever replaced.
    virtual bool renameCurrentPreset(const char* newName) = 0;
    /// Asks first. Whatever the answer, no preset is current afterwards.
    virtual void deletePreset(int index) = 0;
    /// Asks first.
    virtual void restoreFactoryPresets() = 0;
};

}  // namespace Moxel
