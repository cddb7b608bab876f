#pragma once

#include "gui/CBaseObject.h"
#include "gui/CRect.h"
#include "gui/Input.h"
#include "gui/SharedPointer.h"

#include <memory>

namespace Moxel {

class CFrame;
class IOSOptionMenu;
class IOSTextEdit;
class ITextEditCallback;

/// [gui] The platform's side of a frame: a child window of the host's editor window.
class IFrame : public CBaseObject {
public:
    /// The window's top left corner on the screen.
    virtual bool getPosition(CPoint& out) const = 0;
    virtual bool setSize(const CRect& rect) = 0;
    virtual bool getSize(CRect& out) const = 0;
    /// Where the pointer is now, in frame coordinates.
    virtual bool getCurrentMouseLocation(CPoint& out) const = 0;
    virtual bool getCurrentMouseButtons(CButtonState& out) const = 0;
    virtual bool setMouseCursor(CCursorType cursor) = 0;
    /// Has the window show that area, in frame coordinates, of the off-screen bitmap again.
    virtual bool invalidRect(const CRect& rect) = 0;
    virtual std::unique_ptr<IOSTextEdit> createTextEdit(ITextEditCallback* callback) = 0;
    virtual std::unique_ptr<IOSOptionMenu> createOptionMenu() = 0;
    /// Null when there is no window.
    virtual void* getWindowHandle() const = 0;
    /// Has the frame redraw what is dirty.
    virtual void update();
    /// [any] Called before the views are released. For a thread other than the window's own, it has that one destroy
    /// the window, so that no message is being handled while the frame is taken apart.
    virtual void prepareToClose() {}

    CFrame& getFrame() const { return frame; }

protected:
    explicit IFrame(CFrame& owner) : frame(owner) {}

    CFrame& frame;
};

/// Defined by the platform.
SharedPointer<IFrame> createPlatformFrame(CFrame& frame, const CRect& rect, void* parentWindow);

}  // namespace Moxel
