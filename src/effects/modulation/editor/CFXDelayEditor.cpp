/*
 * Builds the delay's view and keeps two menus for the division parameter in one place, of which
 * updateTimeMenus shows the one that suits the type. It runs again when a followed parameter
 * changes or the view is shown or hidden.
 */
#include "effects/modulation/editor/CFXDelayEditor.h"

#include "effects/modulation/editor/DelayLayout.h"
#include "gui/controls/COptionMenu.h"

namespace Moxel {

using enum CFXDelay::Parameter;

CFXDelayEditor::CFXDelayEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXDelayEditor") {
    addControls(DelayLayout::kItems);
    // Fetched while this is still the one menu bound to kDivision.
    divisionMenu = controlsOf(kDivision).menu;
    patternMenu = addControl(DelayLayout::kPatternMenu).menu;
    follow(getParameter(kType));
    follow(getParameter(kDivision));
}

void CFXDelayEditor::setVisible(bool visible) {
    CFXGenericEditor::setVisible(visible);
    // After the base call, so that the type has the last word on which menu shows.
    updateTimeMenus();
}

void CFXDelayEditor::updateTimeMenus() {
    const bool isPattern = getParameter(kType)->getIntValue() == static_cast<int>(DSP::DELAY::DelayMode::Pattern);
    patternMenu->setVisible(isPattern);
    divisionMenu->setVisible(!isPattern);

    // There are more divisions than patterns; the rest play the last one.
    patternMenu->setCurrent(std::min(getParameter(kDivision)->getIntValue(), patternMenu->getNbEntries() - 1));
}

}  // namespace Moxel
