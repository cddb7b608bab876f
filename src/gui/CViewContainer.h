#pragma once

#include "gui/CColor.h"
#include "gui/CView.h"

namespace Moxel {

/// Sent with `notify`: a container answers 1.
extern const char* const kMsgCheckIfViewContainer;

/// [gui] A view that holds other views, placed in its local coordinates. Children are drawn from the first to the last
/// and offered input from the last to the first. A handler may add, remove or reorder views, itself included.
class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& rect, CFrame* frame = nullptr, CBitmap* background = nullptr);
    /// Copies the children too.
    CViewContainer(const CViewContainer& other);
    ~CViewContainer() override;

    // Children

    /// Takes over the caller's reference. False for a null or an attached view.
    bool addView(CView* view) { return addView(view, nullptr); }
    virtual bool addView(CView* view, CView* before);
    bool addView(CView* view, const CRect& viewMouseableArea, bool viewMouseEnabled = true);
    /// Creates a view and adds it; the container owns it.
    template <class View, class... Arguments>
    View* addNew(Arguments&&... arguments) {
        auto* view = new View(std::forward<Arguments>(arguments)...);
        addView(view);
        return view;
    }
    /// Without `withForget` the container's reference goes back to the caller.
    virtual bool removeView(CView* view, bool withForget = true);
    virtual bool removeAll(bool withForget = true);

    bool isChild(const CView* view) const;
    int getNbViews() const { return static_cast<int>(children.size()); }
    CView* getView(int index) const;
    /// The topmost visible child at a local point; with `deep`, the search goes on inside a container.
    CView* getViewAt(const CPoint& where, bool deep = false) const;
    /// The innermost container (with `deep`, otherwise this one) at a point in the parent's coordinates.
    CView* getContainerAt(const CPoint& where, bool deep = true);
    bool hitTestSubViews(const CPoint& where, CButtonState buttons) const;
    /// Clips a local rectangle by this container and every ancestor.
    CRect getVisibleRectOfChild(const CRect& rect) const;
    virtual void setChildrenVisible(bool value);
    /// Gives the focus to the first view after `oldFocus` that wants it. False at the end of the list.
    virtual bool advanceNextFocusView(CView* oldFocus, bool reverse = false);

    // Drawing

    void setBackgroundColor(const CColor& color);
    CColor getBackgroundColor() const { return backgroundColor; }
    void setBackgroundOffset(const CPoint& offset) { backgroundOffset = offset; }
    const CPoint& getBackgroundOffset() const { return backgroundOffset; }
    /// The bitmap or else, unless the container is transparent, the colour. `rect` is local.
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& rect);
    virtual bool checkUpdateRect(CView* child, const CRect& rect) const;
    /// Has the window show the container's area of the frame's bitmap again.
    virtual void invalid();
    bool invalidateDirtyViews();

    /// A mark for the container's owner.
    void setContainerFlag(bool value) { containerFlag = value; }
    bool getContainerFlag() const { return containerFlag; }

    int notify(CBaseObject* sender, const char* message) override;
    void draw(CDrawContext* context) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    bool isDirty() const override;
    void invalidRect(const CRect& rect) override;
    void serveUpdateRequests() override;
    /// Reaches the children as well.
    void setVisible(bool value) override;
    CMouseEventResult onMouseDown(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseUp(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseMoved(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseEntered(const CPoint& where, CButtonState buttons) override;
    CMouseEventResult onMouseExited(const CPoint& where, CButtonState buttons) override;
    bool onWheel(const CPoint& where, CMouseWheelAxis axis, float distance, CButtonState buttons) override;
    bool onWheel(const CPoint& where, float distance, CButtonState buttons) override;
    bool onDrop(CDragContainer* drag, const CPoint& where) override;
    void onDragEnter(CDragContainer* drag, const CPoint& where) override;
    void onDragLeave(CDragContainer* drag, const CPoint& where) override;
    void onDragMove(CDragContainer* drag, const CPoint& where) override;
    int onKeyDown(const KeyCode& key) override;
    int onKeyUp(const KeyCode& key) override;
    void onFocusLost() override;
    void onFocusTaken() override;
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    void parentSizeChanged() override;
    CPoint& frameToLocal(CPoint& point) const override;
    CPoint& localToFrame(CPoint& point) const override;
    bool attached(CView* container) override;
    bool removed(CView* container) override;
    bool isTypeOf(std::string_view name) const override { return name == "CViewContainer" || CView::isTypeOf(name); }
    const char* getClassName() const override { return "CViewContainer"; }
    CView* newCopy() const override;
    CViewContainer* asContainer() override { return this; }

    /// Sends the child that holds a press its release now, at the last known point.
    void endMouseTracking();

protected:
    using Children = std::vector<SharedPointer<CView>>;
    using KeyHandler = int (CView::*)(const KeyCode&);

    CPoint toLocal(const CPoint& where) const { return where - size.getTopLeft(); }
    Children::const_iterator findChild(const CView* view) const;
    /// Copies of the list, which keep the children alive while their handlers change the tree.
    Children bottommostFirst() const { return children; }
    Children topmostFirst() const { return {children.rbegin(), children.rend()}; }

    bool takesMouseAt(CView& child, const CPoint& local, CButtonState buttons) const;
    /// Passes a press on, and remembers the child when it wants the release.
    CMouseEventResult pressChild(SharedPointer<CView> child, const CPoint& local, CButtonState buttons);
    /// The child that took a wheel event gets the moves that follow, unless another holds a press.
    void followWheel(CView& child);
    /// The first answer other than kKeyNotUsed. Null views are skipped.
    static int offerKey(const Children& views, KeyHandler handler, const KeyCode& key);

    Children children;
    CView* mouseOverView = nullptr;
    CView* mouseDownView = nullptr;
    CPoint lastMousePoint;  ///< local

private:
    CRect clipToParent(const CRect& local) const { return local.movedBy(size.getTopLeft()).intersection(size); }
    void drawContent(CDrawContext* context, const CRect& localUpdate);
    void invalidateInParent(const CRect& rect);
    void letGoOf(SharedPointer<CView> child, bool withForget);
    CMouseEventResult releaseChild(CPoint local, CButtonState buttons);
    CMouseEventResult offerMove(const CPoint& local, CButtonState buttons);
    void updateMouseOver(const CPoint& local, CButtonState buttons);
    void leaveMouseOverView(const CPoint& where, CButtonState buttons);

    CColor backgroundColor = kBlackColor;
    CPoint backgroundOffset;
    bool containerFlag = false;
    CView* dragOverView = nullptr;
    bool pressHeld = false;  ///< mouseDownView took a press, not a wheel event, and is owed a release
};

}  // namespace Moxel
