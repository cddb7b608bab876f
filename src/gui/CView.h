#pragma once

#include "gui/CBaseObject.h"
#include "gui/CRect.h"
#include "gui/Input.h"
#include "gui/KeyCode.h"
#include "gui/SharedPointer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Moxel {

class CBitmap;
class CDragContainer;
class CDrawContext;
class CFrame;
class CMoxeltraEditor;
class CViewContainer;

/// A passive rectangle in the view tree, and the base of everything visible. Its rectangle and every point that it is
/// given are in its parent's coordinates.
///
/// Views never draw on request: they mark themselves dirty and the frame redraws them on the idle tick. Everything here
/// is [gui] except `requestUpdate`, which is the only way in for other threads.
class CView : public CBaseObject {
public:
    explicit CView(const CRect& rect);
    /// The copy is detached, visible and enabled.
    CView(const CView& other);
    ~CView() override;

    // Drawing

    virtual void draw(CDrawContext* context);
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);
    /// Whether the view overlaps or touches the rectangle.
    virtual bool checkUpdate(const CRect& rect) const;
    virtual bool isDirty() const { return dirty; }
    /// [gui] With true, has the frame redraw the view's area on the next idle tick.
    virtual void setDirty(bool value = true);
    /// Has the window show that area of the frame's bitmap again; no view is redrawn.
    virtual void invalidRect(const CRect& rect);

    /// [any] Has the next idle tick call `onUpdateRequested`, once. Only raises a flag: no lock, no allocation, no
    /// pointer followed. What the caller stored beforehand is visible to that call.
    void requestUpdate() { updateRequested.store(true, std::memory_order_release); }
    /// Serves the request of this view and, in a container, of every view below it, hidden ones too.
    virtual void serveUpdateRequests();

    virtual void setVisible(bool value);
    /// False as well when an ancestor is hidden or the view lies outside its parent.
    bool isVisible() const;
    virtual void setEnabled(bool value);
    bool isEnabled() const { return enabled; }

    /// Takes a reference of its own.
    virtual void setBackground(CBitmap* bitmap);
    CBitmap* getBackground() const { return background; }
    virtual void setTransparency(bool value) { transparency = value; }
    bool getTransparency() const { return transparency; }

    // Mouse

    virtual CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons);
    /// Ends a press that was answered with kMouseHandled. It also comes, with the last known point, when another button
    /// is pressed, the mouse is taken away from the window, or the view is about to leave the tree.
    virtual CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons);
    virtual CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons);
    virtual CMouseEventResult onMouseEntered(const CPoint& where, CButtonState buttons);
    virtual CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons);
    /// Asked before a press with a modifier key; true consumes the press. Controls ask their listener.
    virtual bool onModifierClick(CButtonState buttons);
    virtual bool hitTest(const CPoint& where, CButtonState buttons);

    /// Calls the form without an axis, with the distance negated for the horizontal one.
    virtual bool onWheel(const CPoint& where, CMouseWheelAxis axis, float distance, CButtonState buttons);
    /// `distance` is in notches, positive away from the user.
    virtual bool onWheel(const CPoint& where, float distance, CButtonState buttons);

    void setWheelEnabled(bool value) { wheelEnabled = value; }
    bool getWheelEnabled() const { return wheelEnabled; }
    virtual void setMouseEnabled(bool value) { mouseEnabled = value; }
    bool getMouseEnabled() const { return mouseEnabled; }
    virtual void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    const CRect& getMouseableArea() const { return mouseableArea; }

    // Drag and drop

    virtual bool onDrop(CDragContainer*, const CPoint&) { return false; }
    virtual void onDragEnter(CDragContainer*, const CPoint&) {}
    virtual void onDragLeave(CDragContainer*, const CPoint&) {}
    virtual void onDragMove(CDragContainer*, const CPoint&) {}

    // Keyboard

    virtual int onKeyDown(const KeyCode&) { return kKeyNotUsed; }
    virtual int onKeyUp(const KeyCode&) { return kKeyNotUsed; }
    virtual void onFocusLost() {}
    virtual void onFocusTaken() {}
    /// Whether the view takes part in the Tab order.
    bool getWantsFocus() const { return wantsFocus; }
    void setWantsFocus(bool value) { wantsFocus = value; }

    // Place

    /// The mouseable area stays where it was.
    virtual void setViewSize(const CRect& rect, bool invalidate = true);
    const CRect& getViewSize() const { return size; }
    /// What the ancestors leave of the view's rectangle.
    CRect getVisibleSize() const;
    virtual void parentSizeChanged() {}
    /// Converts, in place, to the coordinates of the view's rectangle; a container converts to those of its children.
    virtual CPoint& frameToLocal(CPoint& point) const;
    virtual CPoint& localToFrame(CPoint& point) const;

    // The tree

    /// False when the view is attached already.
    virtual bool attached(CView* container);
    /// False when the view is not attached.
    virtual bool removed(CView* container);
    bool isAttached() const { return inTree; }
    void setParentView(CView* view) { parent = view; }
    CView* getParentView() const { return parent; }
    /// Holds a reference on the frame, unless that is the view itself.
    void setParentFrame(CFrame* newFrame);
    CFrame* getFrame() const { return frame; }
    virtual CMoxeltraEditor* getEditor() const;
    /// The plug-in's sample rate; 44100 outside an editor.
    float getSampleRate() const;

    /// True for the name of the view's class and of each of its bases.
    virtual bool isTypeOf(std::string_view className) const { return className == "CView"; }
    virtual const char* getClassName() const { return "CView"; }
    virtual CView* newCopy() const;
    virtual CViewContainer* asContainer() { return nullptr; }

    // Tagged bytes that an owner may keep on the view

    bool getAttributeSize(std::int32_t id, std::int32_t& outSize) const;
    /// False, with nothing copied, when the buffer is too small.
    bool getAttribute(std::int32_t id, std::int32_t bufferSize, void* buffer, std::int32_t& outSize) const;
    bool setAttribute(std::int32_t id, std::int32_t byteCount, const void* data);

protected:
    /// [gui] The answer to `requestUpdate`: take over what the other thread stored, and mark the view dirty.
    virtual void onUpdateRequested() { setDirty(true); }

    /// Draws the background bitmap, if there is one.
    void drawBackground(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset = {});
    CViewContainer* getParentContainer() const { return parent ? parent->asContainer() : nullptr; }

    CRect size;
    CRect mouseableArea;
    bool dirty = false;
    bool mouseEnabled = true;
    bool transparency = false;
    bool wantsFocus = false;
    bool inTree = false;
    bool visible = true;
    bool enabled = true;
    bool wheelEnabled = true;

private:
    struct Attribute {
        std::int32_t id;
        std::vector<std::byte> bytes;
    };

    void recordDirtyArea();

    SharedPointer<CBitmap> background;
    std::vector<Attribute> attributes;
    CFrame* frame = nullptr;
    CView* parent = nullptr;
    std::atomic<bool> updateRequested{false};
};

/// Converts a rectangle from the coordinates of `view`'s parent to those of `ancestor`.
void rectToAncestor(const CView* ancestor, const CView* view, CRect& rect);

}  // namespace Moxel
