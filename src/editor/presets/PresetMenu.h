#pragma once

#include "editor/presets/IPresetBrowserInterface.h"

#include <vector>

namespace Moxel {

class COptionMenu;

/// The tags of a preset menu's entries.
enum class PresetCommand : int {
    Save,
    SaveAs,
    Delete,
    Rename,
    GoToFolder,
    RestoreFactoryPresets,
    DefaultSettings,
    LoadFirstPreset,  ///< the list's other entries follow by their index
};

/// The list's indices in the order in which they are stepped through: those in sub-folders first, as in the menu.
std::vector<int> browseOrder(const IPresetBrowserInterface& presets);

/// Fills an empty menu: the commands, a sub-menu for each sub-folder, then the presets at the top of the folder.
void fillPresetMenu(COptionMenu& menu, const IPresetBrowserInterface& presets);

}  // namespace Moxel
