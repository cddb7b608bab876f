/*
 * Turns a preset list into menu entries and into the order for stepping through it, without
 * keeping any state. An entry's tag says what it does: a command's own number, or LoadFirstPreset
 * plus the preset's index in the list. The numbers in the titles are for display only. Entries are
 * read by reference and tags hold list indices, so the list must not be rescanned while a menu is
 * being filled, and a tag is valid only for the list it was made from.
 */
#include "editor/presets/PresetMenu.h"

#include "CORE/Format.h"
#include "gui/controls/COptionMenu.h"

#include <algorithm>
#include <numeric>

namespace Moxel {
namespace {

constexpr int kEntriesPerColumn = 32;
constexpr int kMaxEntriesPerMenu = 255;

int countChoices(const COptionMenu& menu) {
    // Separators are left out, so they take no room from the presets.
    return static_cast<int>(std::ranges::count(menu.getItems(), false, [](auto& item) { return item->isSeparator(); }));
}

void addCommands(COptionMenu& menu, const IPresetBrowserInterface& presets) {
    // One matching bit is enough, which lets the separator below ask for two commands at once.
    // Flags of 24 contain neither 2 nor 4, so that separator is omitted.
    const auto offers = [flags = presets.getMenuFlags()](int anyOf) { return (flags & anyOf) != 0; };
    const auto add = [&](const char* title, PresetCommand command) {
        CMenuItem* item = menu.addEntry(title);
        item->tag = static_cast<int>(command);
        return item;
    };
    // Asking for the entry also covers an index outside the list, not just kNoPreset.
    const bool hasCurrent = presets.getPresetEntry(presets.getCurrentIndex()) != nullptr;

    add("Save Preset", PresetCommand::Save);
    add("Save Preset as..", PresetCommand::SaveAs);
    menu.addSeparator();
    if (offers(kOfferDeleteAndRename)) {
        add("Delete Preset", PresetCommand::Delete)->setEnabled(hasCurrent);
        add("Rename Preset", PresetCommand::Rename)->setEnabled(hasCurrent);
        menu.addSeparator();
    }
    if (offers(kOfferGoToFolder))
        add("Go to Preset folder", PresetCommand::GoToFolder);
    if (offers(kOfferRestoreFactoryPresets))
        add("Restore Factory Presets", PresetCommand::RestoreFactoryPresets);
    if (offers(kOfferGoToFolder | kOfferRestoreFactoryPresets))
        menu.addSeparator();
    if (offers(kOfferDefaultSettings)) {
        add("Default Settings", PresetCommand::DefaultSettings)->setChecked(!hasCurrent);
        menu.addSeparator();
    }
}

/// Numbers them from 1, and leaves out those that don't fit. Answers whether the current preset is among them.
bool addPresetsOf(const std::string& subFolder, COptionMenu& menu, const IPresetBrowserInterface& presets) {
    // Entries already in the menu use up room. Five commands and three sub-folders leave 255 - 8 =
    // 247 presets at the top level, while a new sub-menu has room for all 255.
    const int room = kMaxEntriesPerMenu - countChoices(menu);
    bool holdsCurrent = false;
    // `number` advances only for presets of this sub-folder, so the others cost no room.
    for (int index = 0, number = 1; index < presets.getPresetCount() && number <= room; ++index) {
        const PresetEntry& entry = *presets.getPresetEntry(index);
        if (entry.subFolder != subFolder)
            continue;
        CMenuItem* item = menu.addEntry(Core::format("%i - %s", number++, entry.name.c_str()).c_str());
        // The tag uses the list index, not the displayed number: with LoadFirstPreset at 7, the
        // preset at index 5 gets 12 even if it is shown as "1".
        item->tag = static_cast<int>(PresetCommand::LoadFirstPreset) + index;
        item->setChecked(index == presets.getCurrentIndex());
        holdsCurrent |= item->isChecked();
    }
    menu.setStyle(kStyleCheckCurrent);
    return holdsCurrent;
}

std::vector<std::string> subFoldersOf(const IPresetBrowserInterface& presets) {
    std::vector<std::string> names;
    for (int index = 0; index < presets.getPresetCount(); ++index) {
        const std::string& name = presets.getPresetEntry(index)->subFolder;
        // Each name is kept once, where it first appears, so the sub-menus follow the order of the
        // list.
        if (!name.empty() && std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return names;
}

}  // namespace

std::vector<int> browseOrder(const IPresetBrowserInterface& presets) {
    std::vector<int> order(static_cast<std::size_t>(presets.getPresetCount()));
    std::iota(order.begin(), order.end(), 0);
    // The partition must be stable to keep the list's order within both groups. If indices 1 and 3
    // of four are in sub-folders, the result is 1, 3, 0, 2.
    std::ranges::stable_partition(order, [&](int index) { return !presets.getPresetEntry(index)->subFolder.empty(); });
    return order;
}

void fillPresetMenu(COptionMenu& menu, const IPresetBrowserInterface& presets) {
    menu.setNbItemsPerColumn(kEntriesPerColumn);
    addCommands(menu, presets);
    for (const std::string& subFolder : subFoldersOf(presets)) {
        const auto submenu = makeShared<COptionMenu>();
        const bool holdsCurrent = addPresetsOf(subFolder, *submenu, presets);
        // Ticking the sub-menu's own entry shows where the current preset is without opening it.
        menu.addEntry(submenu, subFolder.c_str())->setChecked(holdsCurrent);
    }
    // Comes last, because the room left at the top level depends on the sub-menu entries added
    // above.
    addPresetsOf("", menu, presets);
}

}  // namespace Moxel
