/*
 * Builds the tempo-synced delay's panel from caption and layout items.
 */
#include "effects/modulation/editor/DelayLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Modulation, "Tempo-synced delay", DelayLayout::kItems};
}
