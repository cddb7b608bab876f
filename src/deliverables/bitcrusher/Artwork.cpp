/*
 * Describes the bitcrusher panel: distortion family, caption and the layout's items.
 */
#include "effects/distortion/editor/BitcrusherLayout.h"

Layout::Panel getPanel() {
    return {Layout::Family::Distortion, "Bit and rate reducer", BitcrusherLayout::kItems};
}
