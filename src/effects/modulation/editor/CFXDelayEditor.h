#pragma once

#include "editor/CFXGenericEditor.h"

namespace Moxel {

/// [gui] The view of YOX Delay. Its time menu offers divisions or, while the type is Pattern, patterns.
class CFXDelayEditor final : public CFXGenericEditor {
public:
    explicit CFXDelayEditor(CInsertFX* effect);

    void parameterChanged(ParameterProperty*) override { updateTimeMenus(); }
    void setVisible(bool visible) override;

private:
    void updateTimeMenus();

    COptionMenu* divisionMenu = nullptr;
    COptionMenu* patternMenu = nullptr;
};

}  // namespace Moxel
