#pragma once

#include "editor/CFXGenericEditor.h"

namespace Moxel {

/// [gui] The view of YOX Distortion: six knobs and the algorithm menu.
class CFXDistortionEditor final : public CFXGenericEditor {
public:
    explicit CFXDistortionEditor(CInsertFX* effect);

private:
    Moxel_TextEdit* createValueField(const CRect& rect, ParameterProperty* parameter) override;
};

}  // namespace Moxel
