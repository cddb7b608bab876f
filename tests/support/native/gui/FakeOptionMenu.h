#pragma once

#include "gui/controls/IOSOptionMenu.h"

#include <functional>
#include <string>
#include <vector>

namespace Moxel {

/// Stands in for the platform's pop-up menu. Say what the user does before the click; otherwise the menu is dismissed.
class FakeOptionMenu : public IOSOptionMenu {
public:
    using Script = std::function<OptionMenuChoice(COptionMenu& menu)>;

    /// The next pop-up chooses the entry with that title, through submenus if need be: `{"Drums", "Kick"}`. It is
    /// dismissed when a user could not choose it.
    static void chooseNext(std::vector<std::string> titles);
    /// The next pop-up runs the script, which may also do what a host might do meanwhile.
    static void onNextPopup(Script script);
    static OptionMenuChoice find(COptionMenu& menu, const std::vector<std::string>& titles);

    /// The titles of the last pop-up, "-" for a separator.
    static const std::vector<std::string>& lastTitles();

    OptionMenuChoice popup(COptionMenu* menu) override;
};

}  // namespace Moxel
