#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/reverb/editor/ReverbLayout.h"

namespace Moxel {

/// [gui] The view of YOX Grimeroom: six knobs around the mix.
class CFXReverbEditor final : public CFXGenericEditor {
public:
    explicit CFXReverbEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXReverbEditor") {
        addControls(ReverbLayout::kItems);
    }

    CView* newCopy() const override { return new CFXReverbEditor(*this); }
};

}  // namespace Moxel
