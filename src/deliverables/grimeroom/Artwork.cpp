/*
 * Describes the lo-fi reverb's panel, using the general reverb layout.
 */
#include "effects/reverb/editor/ReverbLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Reverb, "Lo-fi reverb", ReverbLayout::kItems};
}
