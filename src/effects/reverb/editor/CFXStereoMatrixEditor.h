#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/reverb/editor/StereoMatrixLayout.h"

namespace Moxel {

/// [gui] The view of YOX Spanlink: delays above, levels below, and the mix between them.
class CFXStereoMatrixEditor final : public CFXGenericEditor {
public:
    explicit CFXStereoMatrixEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXStereoMatrixEditor") {
        addControls(StereoMatrixLayout::kItems);
    }

    CView* newCopy() const override { return new CFXStereoMatrixEditor(*this); }
};

}  // namespace Moxel
