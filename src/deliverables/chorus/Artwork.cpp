/*
 * Builds the chorus panel from its caption and the layout's items.
 */
#include "effects/modulation/editor/ChorusLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Modulation, "Multi-stage chorus", ChorusLayout::kItems};
}
