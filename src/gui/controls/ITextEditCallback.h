#pragma once

#include "gui/CColor.h"
#include "gui/CRect.h"
#include "gui/DrawTypes.h"
#include "gui/KeyCode.h"

namespace Moxel {

/// [gui] What the platform's text editor asks of the control that opened it, and tells it.
class ITextEditCallback {
public:
    virtual CColor getBackColor() const = 0;
    virtual CColor getFontColor() const = 0;
    virtual double getFontSize() const = 0;
    virtual TextAlign getTextAlign() const = 0;
    virtual const char* getText() const = 0;
    /// The control, and the part of it that can be seen, in frame coordinates.
    virtual CRect getViewRect() const = 0;
    virtual CRect getFrameRect() const = 0;
    virtual CPoint getTextOffset() const = 0;
    /// From frame coordinates to the window's pixels.
    virtual void toPlatformRect(CRect& rect) const = 0;

    /// Ends the typing. The editor is deleted before this returns.
    virtual void platformLooseFocus(bool commit) = 0;
    /// Offers a key to the frame; true when it was used. The editor may be deleted before this returns.
    virtual bool platformOnKeyDown(const KeyCode& key) = 0;

protected:
    ~ITextEditCallback() = default;
};

}  // namespace Moxel
