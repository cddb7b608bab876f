#pragma once

#include "gui/CDirtyRectHelper.h"
#include "gui/CViewContainer.h"
#include "gui/IFrame.h"

#include <memory>

class AggCanvas;
class ParameterProperty;

namespace Moxel {

class IOSBitmap;

/// [gui] The root of a view tree. It owns a child window, the off-screen bitmap that the window shows and the list of
/// rectangles waiting to be redrawn, and it is where input enters the tree.
///
/// Attached views hold references on their frame, so the owner calls `close` before it lets go of its own.
class CFrame : public CViewContainer {
public:
    CFrame(const CRect& rect, void* parentWindow, CMoxeltraEditor* editor);
    CFrame(const CFrame&) = delete;
    ~CFrame() override;

    /// Ends a press, releases every view and forgets the editor. A menu or dialog that is still running may keep the
    /// frame itself alive for longer.
    void close();
    bool isClosed() const { return closed; }

    // Drawing

    /// Serves the views' update requests and redraws what is dirty.
    virtual void idle();
    /// Redraws what is dirty into the off-screen bitmap and has the window show it.
    void draw(CDrawContext* context) override;
    /// Redraws a rectangle, dirty or not, and leaves the window alone. The context may be null.
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    /// For the frame, dirty means that all of it is to be redrawn.
    bool isDirty() const override { return dirty; }
    void setDirty(bool value = true) override { dirty = value; }
    void invalidRect(const CRect& rect) override;
    void invalid() override;

    /// A rectangle inside a stored one is dropped, none is merged, and one too many makes the whole frame dirty.
    void addDirtyRect(const CRect& rect);
    void addDirtyView(CView* view);
    bool isRectDirty(const CRect& rect) const;

    SharedPointer<CDrawContext> createDrawContext();
    AggCanvas* getCanvas() const { return canvas.get(); }
    IOSBitmap* getOffscreen() const { return offscreen.get(); }

    // The window

    /// Never null.
    IFrame* getPlatformFrame() const { return platformFrame; }
    /// The window's top left corner on the screen.
    bool getPosition(double& x, double& y) const;
    /// The off-screen bitmap keeps its first size.
    bool setSize(double width, double height);
    bool getSize(CRect& out) const { return getWindowSize(out); }
    bool getWindowSize(CRect& out) const;
    void setCursor(CCursorType cursor);
    CPoint windowToFramePoint(CPoint point) const;
    CRect windowToFrameRect(CRect rect) const;
    CRect frameToWindowRect(CRect rect) const;
    std::unique_ptr<IOSOptionMenu> createPlatformOptionMenu();
    std::unique_ptr<IOSTextEdit> createPlatformTextEdit(ITextEditCallback* callback);

    // Input

    /// Where the last mouse event was, in frame coordinates; (-1, -1) before the first.
    CPoint getCurrentMouseLocation() const { return mouseLocation; }
    CPoint getCurrentLocation() const { return mouseLocation; }
    CButtonState getCurrentMouseButtons() const;

    /// Adds a view that takes all mouse input, taking over the caller's reference. Null removes it again and gives that
    /// reference back. False while there is another, and for an attached view.
    bool setModalView(CView* view);
    CView* getModalView() const { return modalView; }
    /// The old focus view is told; the new one is not.
    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    void bringViewToFront(CView* view);
    void onViewRemoved(CView* view);

    // Towards the editor and the host

    virtual void beginEdit(ParameterProperty* parameter);
    virtual void performEdit(ParameterProperty* parameter);
    virtual void endEdit(ParameterProperty* parameter);
    virtual void controlDragged() {}
    /// The name and value of what the pointer is over, for frames that show it.
    virtual void setReadoutText(const char*) {}
    /// In beats per minute; -1 without an editor.
    float getHostTempo() const;
    std::uint32_t getTicks() const;

    /// The left button with Ctrl reaches the views as a middle button alone.
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    using CViewContainer::onWheel;
    bool onWheel(const CPoint& where, CMouseWheelAxis axis, float distance, CButtonState buttons) override;
    int onKeyDown(const KeyCode& key) override;
    int onKeyUp(const KeyCode& key) override;
    bool advanceNextFocusView(CView* oldFocus, bool reverse = false) override;
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    bool removeView(CView* view, bool withForget = true) override;
    bool removeAll(bool withForget = true) override;
    CMoxeltraEditor* getEditor() const override { return editor; }
    bool isTypeOf(std::string_view name) const override { return name == "CFrame" || CViewContainer::isTypeOf(name); }
    const char* getClassName() const override { return "CFrame"; }
    /// A frame cannot be copied: null.
    CView* newCopy() const override { return nullptr; }

private:
    void rememberMouse(const CPoint& where, CButtonState buttons);
    void dropFocusOutside(CPoint where, CButtonState buttons);
    bool advanceFocusInModalView(CView* oldFocus, bool reverse);

    CMoxeltraEditor* editor;
    CView* modalView = nullptr;
    CView* focusView = nullptr;
    bool changingFocus = false;
    bool closed = false;
    std::unique_ptr<IOSBitmap> offscreen;
    std::unique_ptr<AggCanvas> canvas;
    CDirtyRectHelper dirtyList;
    CDirtyRectHelper drawList;
    CPoint mouseLocation{-1.0, -1.0};
    CButtonState mouseButtons = 0;
    SharedPointer<IFrame> platformFrame;
};

}  // namespace Moxel
