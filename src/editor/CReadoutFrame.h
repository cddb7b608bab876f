#pragma once

#include "gui/CFrame.h"

namespace Moxel {

class CTextLabel;

/// [gui] A frame with a line that shows the name and value of the control under the pointer.
class CReadoutFrame final : public CFrame {
public:
    using CFrame::CFrame;

    /// Adds the line on top of the views so far.
    void addReadoutLabel(const CRect& rect);
    const char* getReadoutText() const;
    void setReadoutText(const char* text) override;

    void draw(CDrawContext* context) override;
    bool removeAll(bool withForget = true) override;

private:
    CTextLabel* label = nullptr;
};

}  // namespace Moxel
