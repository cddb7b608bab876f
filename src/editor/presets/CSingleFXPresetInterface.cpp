/*
 * Ties the preset list to one effect, whose stored content location supplies the folder. Loading
 * and saving go through a single file object, which keeps the header of the last preset; after a
 * load, the name in that header is passed on to the name parameter. Default settings come from the
 * effect and not from a listed file, so applying them leaves no entry current.
 */
#include "editor/presets/CSingleFXPresetInterface.h"

#include "CORE/EditorArchive.h"
#include "CORE/Files.h"
#include "CORE/MessageBoxes.h"
#include "CORE/Paths.h"
#include "CORE/ResourceArchive.h"
#include "CORE/Strings.h"
#include "editor/presets/ContentLocation.h"
#include "framework/CInsertFX.h"
#include "framework/ParameterProperty.h"
#include "gui/CFileTypeFilter.h"

namespace Moxel {
namespace {

/// A preset that can't be written is skipped.
void unpackFactoryPresets(const std::string& folder) {
    constexpr std::string_view kPrefix = "presets/";
    // The static archive calls below take no archive of their own, so this scope has to last for
    // the whole loop.
    const ResourceArchive::Scope archive(Resources::editorArchive());
    for (int i = 0; i < ResourceArchive::entryCount(); ++i) {
        const std::string name = ResourceArchive::entryAt(i)->name;
        if (!name.starts_with(kPrefix))
            continue;
        // Only the prefix is cut off, so sub-folders survive: "presets/Lead/A.fxPreset" goes to
        // "Lead/A.fxPreset" under the folder.
        if (const std::optional<Core::Bytes> content = ResourceArchive::read(name.c_str()))
            Core::replaceFile(folder + name.substr(kPrefix.size()), *content);
    }
}

}  // namespace

CSingleFXPresetInterface::CSingleFXPresetInterface(CInsertFX* effect, ParameterProperty* nameProperty)
    : effect(effect), nameProperty(nameProperty) {
    if (!effect)
        return;
    // Only the pointer is kept, so the effect's text has to outlive this object.
    defaultPresetName = effect->getDefaultPresetName();
    // The base class appends names directly to the folder, which is why it needs the trailing
    // separator that toFolderPrefix adds.
    setPresetFolder(toFolderPrefix(GetContentLocation(effect->getName())).c_str());
    sdkCreateDirectoryTree(getPresetFolder());
}

const CFileTypeFilter& CSingleFXPresetInterface::getFileType() const {
    static const CFileTypeFilter type("Insert FX Preset", "fxPreset", "fxPreset");
    return type;
}

int CSingleFXPresetInterface::getMenuFlags() const {
    const bool restorable = effect && effect->hasFactoryPresets();
    // The bits give 8 + 16 = 24, or 26 when the effect has factory presets to restore.
    return kOfferDeleteAndRename | kOfferDefaultSettings | (restorable ? kOfferRestoreFactoryPresets : 0);
}

void CSingleFXPresetInterface::setCurrentPresetName(const char* name) {
    if (nameProperty)
        nameProperty->setValueFromText(name);
}

void CSingleFXPresetInterface::loadPreset(int index) {
    currentIndex = index;
    if (const PresetEntry* entry = getPresetEntry(index)) {
        // The copy stays valid even if loading leads to a rescan, which would destroy the entry.
        const std::string path = entry->path;
        file.load(effect, path.c_str());
        // Done whatever load answers. A file that can't be read leaves an empty header, so the
        // displayed name is then set to an empty text.
        setCurrentPresetName(file.getPresetName().c_str());
    }
}

void CSingleFXPresetInterface::applyDefaultSettings() {
    currentIndex = kNoPreset;
    if (!effect)
        return;
    effect->loadDefaultPreset();
    setCurrentPresetName(defaultPresetName);
}

bool CSingleFXPresetInterface::savePreset(const char* name, PresetPath kind) {
    const std::optional<std::string> target = getSaveTarget(name, kind);
    return target && file.save(effect, target->c_str());
}

void CSingleFXPresetInterface::restoreFactoryPresets() {
    const std::string target = getPresetFolder();  // the plug-in may be gone once the user has answered
    if (showOkCancelBox("Warning", "This will overwrite all presets with the same name! Are you sure?"))
        unpackFactoryPresets(target);
}

void CSingleFXPresetInterface::addPresetEntry(const std::string& subFolder, const std::string& fileName) {
    // Only the top of the folder is filtered, ignoring case. A file of the same name in a
    // sub-folder is listed like any other.
    if (!subFolder.empty() || !equalsIgnoreCase(getFileName(fileName), defaultPresetName))
        CPresetInterface::addPresetEntry(subFolder, fileName);
}

}  // namespace Moxel
