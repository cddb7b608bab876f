#pragma once

#include "gui/CDrawContext.h"
#include "gui/controls/Moxel_TextEdit.h"

namespace Moxel {

/// [gui] A value field that is darkened while it is disabled.
class Moxel_TextEditWithDisabling final : public Moxel_TextEdit {
public:
    using Moxel_TextEdit::Moxel_TextEdit;

    void draw(CDrawContext* context) override {
        Moxel_TextEdit::draw(context);
        if (!isEnabled()) {
            context->setFillColor(kVeilColor);
            context->drawRect(size, kDrawFilled);
        }
    }

private:
    static constexpr CColor kVeilColor{0, 0, 0, 135};
};

}  // namespace Moxel
