#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/reverb/editor/GatedReverbLayout.h"

namespace Moxel {

/// [gui] The view of YOX GatedReverb: the note menu and three knobs.
class CFXGatedReverbEditor final : public CFXGenericEditor {
public:
    explicit CFXGatedReverbEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXGatedReverbEditor") {
        addControls(GatedReverbLayout::kItems);
    }

    CView* newCopy() const override { return new CFXGatedReverbEditor(*this); }
};

}  // namespace Moxel
