#pragma once

#include "editor/CFXGenericEditor.h"

namespace Moxel {

/// [gui] The view of YOX MB Distortion: the band display, four knobs, and mute and solo for each band.
class CFXMBDistortionEditor final : public CFXGenericEditor {
public:
    explicit CFXMBDistortionEditor(CInsertFX* effect);
};

}  // namespace Moxel
