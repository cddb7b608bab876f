#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/modulation/editor/ChorusLayout.h"

namespace Moxel {

/// [gui] The view of YOX Chorus: six knobs.
class CFXChorusEditor final : public CFXGenericEditor {
public:
    explicit CFXChorusEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXChorusEditor") {
        addControls(ChorusLayout::kItems);
    }
};

}  // namespace Moxel
