#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/distortion/editor/BitcrusherLayout.h"

namespace Moxel {

/// [gui] The view of YOX Bitcrusher: three knobs.
class CFXBitcrusherEditor final : public CFXGenericEditor {
public:
    explicit CFXBitcrusherEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXBitcrusherEditor") {
        addControls(BitcrusherLayout::kItems);
    }
};

}  // namespace Moxel
