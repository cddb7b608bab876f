#pragma once

#include "gui/Input.h"

namespace Moxel {

class CControl;

/// [gui] How a control reports to its owner.
class CControlListener {
public:
    virtual ~CControlListener() = default;

    /// The user has changed the control's value.
    virtual void valueChanged(CControl* control) = 0;
    /// Offered a press with a modifier key before the control sees it; true consumes the press.
    virtual bool onModifierClick(CControl*, CButtonState) { return false; }
    virtual void onBeginEdit(CControl*) {}
    virtual void onEndEdit(CControl*) {}
};

}  // namespace Moxel
