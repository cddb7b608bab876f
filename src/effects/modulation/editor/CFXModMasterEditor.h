#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/modulation/editor/WobblexLayout.h"

namespace Moxel {

/// [gui] The view of YOX Wobblex: eight knobs and three menus.
class CFXModMasterEditor final : public CFXGenericEditor {
public:
    explicit CFXModMasterEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXModMasterEditor") {
        addControls(WobblexLayout::kItems);
    }
};

}  // namespace Moxel
