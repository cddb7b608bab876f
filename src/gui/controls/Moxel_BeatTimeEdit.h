#pragma once

#include "gui/controls/Moxel_TextEdit.h"

namespace Moxel {

/// [gui] The value field of a time in milliseconds. A right click offers the note lengths that fit the parameter's
/// range at the host's tempo of that moment.
class Moxel_BeatTimeEdit : public Moxel_TextEdit {
public:
    Moxel_BeatTimeEdit(const CRect& rect, CControlListener* listener, std::int32_t tag, const char* initialText,
                       ParameterProperty* parameter);

    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
};

}  // namespace Moxel
