#pragma once

#include "gui/controls/Moxel_TextEdit.h"

#include <functional>

namespace Moxel {

/// [gui] The field that shows the preset's name. Beside plain typing, it can ask for a name on someone's behalf.
class CPresetNameField final : public Moxel_TextEdit, private CControlListener {
public:
    explicit CPresetNameField(const CInfo& info);

    /// Starts typing. `whenEntered` runs if this very typing ends with Enter and a changed text.
    void askForName(std::function<void()> whenEntered);

    void onFocusLost() override;
    bool removed(CView* container) override;

private:
    void valueChanged(CControl*) override { entered = true; }

    std::function<void()> request;
    bool entered = false;
};

}  // namespace Moxel
