#include "gui/win32/COptionMenu_WIN32.h"

#include "CORE/TextConversion.h"
#include "gui/CFrame.h"
#include "gui/controls/COptionMenu.h"

#include <array>

namespace Moxel {
namespace {

constexpr std::int32_t kTooManyForColumns = 255;

/// What each command stands for. Their ids count from 1, since 0 is the answer to a dismissed menu.
using Commands = std::vector<OptionMenuChoice>;

/// Cut to 255 characters, and with every '&' doubled, which Windows would otherwise take for an underlining.
std::wstring menuText(const std::string& text) {
    std::array<wchar_t, 256> cut{};
    utf8ToWideBounded(text.c_str(), cut);
    std::wstring escaped;
    for (const wchar_t character : std::wstring_view(cut.data()))
        escaped.append(character == L'&' ? 2 : 1, character);
    return escaped;
}

UINT entryFlags(const COptionMenu& menu, std::int32_t index) {
    const CMenuItem& item = *menu.getEntry(index);
    const std::int32_t perColumn = menu.getNbItemsPerColumn();
    UINT flags = MF_STRING;
    if (menu.getNbEntries() < kTooManyForColumns && perColumn > 0 && index > 0 && index % perColumn == 0)
        flags |= MF_MENUBARBREAK;
    if (!item.isEnabled())
        flags |= MF_GRAYED;
    if (item.isTitle())
        flags |= MF_DISABLED;
    if (item.isChecked() && menu.hasStyle(kStyleToggleCheck | kStyleCheckCurrent))
        flags |= MF_CHECKED;
    return flags;
}

HMENU buildMenu(COptionMenu& menu, Commands& commands) {
    const HMENU handle = CreatePopupMenu();
    for (std::int32_t index = 0; handle && index < menu.getNbEntries(); ++index) {
        const CMenuItem& item = *menu.getEntry(index);
        const std::wstring text = menuText(menu.getPopupText(index));
        if (item.isSeparator()) {
            AppendMenuW(handle, MF_SEPARATOR, 0, nullptr);
        } else if (!item.getSubmenu()) {
            commands.push_back({&menu, index});
            AppendMenuW(handle, entryFlags(menu, index), commands.size(), text.c_str());
        } else if (const HMENU submenu = buildMenu(*item.getSubmenu(), commands)) {
            AppendMenuW(handle, entryFlags(menu, index) | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), text.c_str());
        }
    }
    return handle;
}

POINT screenPosition(const COptionMenu& menu) {
    const CFrame& frame = *menu.getFrame();
    CPoint origin;
    const CRect inWindow = frame.frameToWindowRect(menu.getViewSize().movedBy(menu.localToFrame(origin)));
    const int drop = menu.hasStyle(kStylePopupOverControl) ? 0 : static_cast<int>(menu.getViewSize().getHeight());
    CPoint window;
    frame.getPosition(window.x, window.y);
    return {static_cast<LONG>(window.x + inWindow.left), static_cast<LONG>(window.y + inWindow.top + drop)};
}

}  // namespace

OptionMenuChoice COptionMenu_WIN32::popup(COptionMenu* menu) {
    Commands commands;
    const HMENU handle = buildMenu(*menu, commands);
    if (!handle)
        return {};
    const POINT where = screenPosition(*menu);
    const int id = TrackPopupMenu(handle, TPM_RETURNCMD, where.x, where.y, 0, owner, nullptr);
    DestroyMenu(handle);
    return id > 0 && id <= std::ssize(commands) ? commands[id - 1] : OptionMenuChoice{};
}

}  // namespace Moxel
