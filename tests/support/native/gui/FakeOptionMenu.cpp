/*
 * Plays the user of a pop-up menu. The popup method notes the titles on show, then lets a script
 * that is kept for one use make the choice, or answers with an empty choice when none is waiting.
 * A script made from titles searches the menu with find only once it is open.
 */
#include "support/native/gui/FakeOptionMenu.h"

#include "gui/controls/COptionMenu.h"

#include <algorithm>

namespace Moxel {
namespace {

FakeOptionMenu::Script nextScript;
std::vector<std::string> shownTitles;

}  // namespace

void FakeOptionMenu::chooseNext(std::vector<std::string> titles) {
    onNextPopup([titles = std::move(titles)](COptionMenu& menu) { return find(menu, titles); });
}

void FakeOptionMenu::onNextPopup(Script script) {
    nextScript = std::move(script);
}

OptionMenuChoice FakeOptionMenu::find(COptionMenu& menu, const std::vector<std::string>& titles) {
    OptionMenuChoice choice;
    COptionMenu* open = &menu;
    for (const std::string& title : titles) {
        // The entry before this one had no submenu, so the path cannot go on.
        if (!open)
            return {};
        const auto& items = open->getItems();
        const auto found = std::ranges::find_if(items, [&](const auto& item) {
            return item->getTitle() == title && item->isEnabled() && !item->isTitle() && !item->isSeparator();
        });
        if (found == items.end())
            return {};
        choice = {open, static_cast<std::int32_t>(found - items.begin())};
        open = (*found)->getSubmenu();
    }
    // A path that stops at an entry with a submenu chooses nothing, and neither does an empty
    // path, which leaves open at the menu itself.
    return open ? OptionMenuChoice{} : choice;
}

const std::vector<std::string>& FakeOptionMenu::lastTitles() {
    return shownTitles;
}

OptionMenuChoice FakeOptionMenu::popup(COptionMenu* menu) {
    shownTitles.clear();
    for (const auto& item : menu->getItems())
        shownTitles.emplace_back(item->isSeparator() ? "-" : item->getTitle());
    const Script script = std::exchange(nextScript, nullptr);
    return script ? script(*menu) : OptionMenuChoice{};
}

}  // namespace Moxel
