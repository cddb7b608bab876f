#pragma once

#include <cstdint>

namespace Moxel {

class COptionMenu;

struct OptionMenuChoice {
    COptionMenu* menu = nullptr;  ///< the menu or submenu; null when nothing was chosen
    std::int32_t index = 0;       ///< in that menu, separators counted
};

/// [gui] The platform's pop-up menu.
class IOSOptionMenu {
public:
    virtual ~IOSOptionMenu() = default;

    /// Shows the menu, which must have a frame, and waits. The host keeps running meanwhile and may close the editor.
    virtual OptionMenuChoice popup(COptionMenu* menu) = 0;
};

}  // namespace Moxel
