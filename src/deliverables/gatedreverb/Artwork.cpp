/*
 * Builds the gated reverb's panel from caption and layout items.
 */
#include "effects/reverb/editor/GatedReverbLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Reverb, "Tempo-synced reverb", GatedReverbLayout::kItems};
}
