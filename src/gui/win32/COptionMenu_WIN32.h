#pragma once

#include "gui/controls/IOSOptionMenu.h"

#include <windows.h>

namespace Moxel {

/// [gui] Shows an option menu as a Win32 pop-up menu, which is built anew each time.
class COptionMenu_WIN32 final : public IOSOptionMenu {
public:
    explicit COptionMenu_WIN32(HWND ownerWindow) : owner(ownerWindow) {}

    OptionMenuChoice popup(COptionMenu* menu) override;

private:
    HWND owner;
};

}  // namespace Moxel
