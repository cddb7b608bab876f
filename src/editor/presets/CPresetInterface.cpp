/*
 * Builds a flat list of preset files from a folder and its direct sub-folders, and resolves,
 * renames and deletes the files behind the entries. An entry is found again by its path with '/'
 * separators, so a path from outside is converted before it is compared. A scan empties and
 * refills the list, which ends the life of entry pointers and may shift the indices. Code that
 * needs an entry across a scan therefore copies its path first and looks the index up afterwards.
 */
#include "editor/presets/CPresetInterface.h"

#include "CORE/DirectoryIterator.h"
#include "CORE/Files.h"
#include "CORE/MessageBoxes.h"
#include "CORE/Paths.h"
#include "gui/CFileTypeFilter.h"
#include "gui/controls/CTextEdit.h"

#include <algorithm>

namespace Moxel {
namespace {

/// The names in a directory that are neither hidden nor "." or ".."; those of directories begin with '/'. The
/// temporary files of saves that were cut off are deleted instead; nothing else is touched.
std::vector<std::string> visibleItems(const std::string& directory) {
    std::vector<std::string> items, leftovers;
    DirectoryIterator listing;
    listing.open(directory.c_str());
    for (std::string name; listing.next(name);) {
        if (Core::isReplaceLeftover(name))
            leftovers.push_back(name);
        else if (!name.empty() && name != "/." && name != "/..")
            items.push_back(name);
    }
    // The leftovers are deleted only once the listing is closed, so the folder doesn't change
    // while it is being read.
    listing.close();
    for (const std::string& name : leftovers)
        Core::deleteFile(directory + name);  // one that another program is still writing stays
    return items;
}

/// Names are typed, or come out of projects and preset files.
bool leavesFolder(std::string_view name) {
    // An empty name passes here; renaming refuses it through isBlank instead.
    return !name.empty() && !Core::staysInsideFolder(name);
}

/// A preset can't be given such a name: its file would be called after the extension alone.
bool isBlank(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

std::string withSlashes(std::string path) {
    return convertSlashes(SlashKind::kForward, std::move(path));
}

}  // namespace

void CPresetInterface::setPresetFolder(const char* path) {
    folder = withSlashes(path);
}

void CPresetInterface::rescan() {
    // The path has to be copied, because clearList destroys the entry that this pointer refers to.
    const PresetEntry* current = getPresetEntry(currentIndex);
    const std::string currentPath = current ? current->path : "";

    sdkCreateDirectoryTree(folder.c_str());
    clearList();
    for (const std::string& item : visibleItems(folder)) {
        if (!item.starts_with('/')) {
            addPresetEntry("", item);
            continue;
        }
        const std::string subFolder = item.substr(1);
        // visibleItems appends file names directly to the directory, hence the trailing separator.
        // Folders found here still begin with '/', so addPresetEntry drops them and the scan ends
        // at this level.
        for (const std::string& inner : visibleItems(folder + subFolder + "/"))
            addPresetEntry(subFolder, inner);
    }
    currentIndex = indexOf(currentPath);
}

void CPresetInterface::addPresetEntry(const std::string& subFolder, const std::string& fileName) {
    const std::string wanted = extension();
    const std::size_t nameLength = fileName.find(wanted);
    // The first match must also be the end of the name. "Lead.tessaryFX" gives 4 + 10 = 14, its
    // full length, and is listed as "Lead"; "Lead.tessaryFX.bak" has 18 characters and is left
    // out.
    if (fileName.find('/') != std::string::npos || nameLength == std::string::npos ||
        nameLength + wanted.size() != fileName.size())
        return;
    entries.push_back({folder + Core::joinPath(subFolder, fileName), fileName.substr(0, nameLength), subFolder});
}

const PresetEntry* CPresetInterface::getPresetEntry(int index) const {
    // The range is checked on the signed index, so kNoPreset gives null before the cast could turn
    // it into a huge number.
    return index >= 0 && index < getPresetCount() ? &entries[static_cast<std::size_t>(index)] : nullptr;
}

const char* CPresetInterface::getPresetName(int index) const {
    const PresetEntry* entry = getPresetEntry(index);
    return entry ? entry->name.c_str() : nullptr;
}

void CPresetInterface::selectPresetByPath(const char* path, PresetPath kind) {
    if (!path) {
        currentIndex = kNoPreset;
        return;
    }
    const std::string wanted = withSlashes(kind == PresetPath::Relative ? folder + path : path);
    // The scan comes first, so that a file written or renamed a moment ago can be found.
    rescan();
    if (const int found = indexOf(wanted); found != kNoPreset)
        currentIndex = found;
}

const CFileTypeFilter& CPresetInterface::getFileType() const {
    static const CFileTypeFilter type("Tessary FX Preset", "tessaryFX", "tessaryFX");
    return type;
}

std::optional<std::string> CPresetInterface::getSaveTarget(const char* name, PresetPath kind) const {
    if (kind == PresetPath::Relative && leavesFolder(name))
        return std::nullopt;
    std::string target = kind == PresetPath::Relative ? folder + name : name;
    // With the folder "C:/P/", both "Lead" and "Lead.tessaryFX" lead to "C:\P\Lead.tessaryFX".
    if (!target.ends_with(extension()))
        target += extension();
    return convertSlashes(SlashKind::kBackslash, std::move(target));
}

bool CPresetInterface::confirmPresetOverwrite(const char* name, PresetPath kind) {
    const std::optional<std::string> target = getSaveTarget(name, kind);
    return target && confirmOverwrite(target->c_str(), true);
}

bool CPresetInterface::renameCurrentPreset(const char* newName) {
    const PresetEntry* current = getPresetEntry(currentIndex);
    // Without a current preset there is nothing to refuse, so this doesn't count as a failure.
    if (!current)
        return true;
    if (!newName || isBlank(newName) || leavesFolder(newName))
        return false;

    // The directory is taken from the entry, not from the preset folder, so a preset in a
    // sub-folder stays there. The path is complete before any rescan, after which `current` must
    // not be used.
    const std::string newPath = getDirectory(current->path) + newName + extension();
    if (!Core::renameFile(current->path, newPath)) {
        rescan();  // the preset, or its folder, may have gone meanwhile
        return false;
    }
    selectPresetByPath(newPath.c_str(), PresetPath::Absolute);
    return true;
}

void CPresetInterface::deletePreset(int index) {
    const PresetEntry* entry = getPresetEntry(index);
    if (!entry)
        return;

    // Both are taken before the question appears: the entry may be gone by the time it is
    // answered, and so may this object. After the answer, no member may be touched until `alive`
    // has been checked.
    const std::string path = entry->path;
    const std::weak_ptr alive = lifetime;
    if (confirmDelete(path.c_str(), true))
        Core::deleteFile(path);
    if (alive.expired())
        return;
    // Cleared before the scan, which would otherwise select the same file again if the user
    // declined.
    currentIndex = kNoPreset;
    rescan();
}

const char* CPresetInterface::nameFieldTextOr(const char* fallback) const {
    return nameField ? nameField->getText() : fallback;
}

std::string CPresetInterface::extension() const {
    return '.' + getFileType().getExtension(0);
}

int CPresetInterface::indexOf(const std::string& path) const {
    // The comparison is exact, including case. An empty path matches no entry, as each stored path
    // contains a file name.
    const auto found = std::ranges::find(entries, path, &PresetEntry::path);
    return found != entries.end() ? static_cast<int>(found - entries.begin()) : kNoPreset;
}

}  // namespace Moxel
