/*
 * Roots a tree of views in a platform window, collects the areas that need redrawing and directs
 * input to the views. An idle call serves the views' update requests and then updates the platform
 * window; draw paints the collected rectangles and invalidates the same ones there. The input
 * handlers share the modal view, the focus view and the last mouse state, and a modal view
 * receives presses, moves and the wheel in place of the other children. Edits and coordinate
 * conversions go to the editor until close drops it.
 */
#include "gui/CFrame.h"

#include "canvas/AggCanvas.h"
#include "framework/NerraOS.h"
#include "gui/CDrawContext.h"
#include "gui/CMoxeltraEditor.h"
#include "gui/Clock.h"
#include "gui/IOSBitmap.h"
#include "gui/controls/IOSOptionMenu.h"
#include "gui/controls/IOSTextEdit.h"

#include <algorithm>

namespace Moxel {

// The bitmap must exist before the canvas can attach to its image. The platform frame comes last
// because it is handed this frame, which by then has its drawing surface.
CFrame::CFrame(const CRect& rect, void* parentWindow, CMoxeltraEditor* editor)
    : CViewContainer(rect), editor(editor), offscreen(createPlatformBitmap()), canvas(std::make_unique<AggCanvas>()) {
    inTree = true;
    dirty = true;
    setParentFrame(this);
    offscreen->create(static_cast<int>(rect.getWidth()), static_cast<int>(rect.getHeight()));
    canvas->attachImage(offscreen->bottomUpImage());
    platformFrame = createPlatformFrame(*this, rect, parentWindow);
}

// The modal view is taken out first, without a forget, so its reference goes back to the caller
// instead of being released by removeAll.
CFrame::~CFrame() {
    setModalView(nullptr);
    setCursor(kCursorArrow);
    CFrame::removeAll();
    setParentFrame(nullptr);
}

// The views go while the editor is still set. Afterwards edits are dropped, coordinates pass
// through unchanged and getHostTempo answers -1.
void CFrame::close() {
    removeAll();
    editor = nullptr;
    closed = true;
}

// Drawing

void CFrame::idle() {
    serveUpdateRequests();
    platformFrame->update();
}

void CFrame::draw(CDrawContext* context) {
    context->setGlobalAlpha(1.0f);

    // What the views record while they draw waits for the next time.
    if (isDirty()) {
        setDirty(false);
        // One rectangle for the whole frame replaces the collected ones, which would only repaint
        // parts of it a second time.
        drawList.clear();
        drawList.add(size);
    } else {
        drawList.copyFrom(dirtyList);
    }
    dirtyList.clear();

    for (const CRect& rect : drawList)
        CFrame::drawRect(context, rect);
    context->resetClipRect();
    // Only what was drawn goes to the screen: the rest of the window shows the same pixels as before.
    for (const CRect& rect : drawList)
        invalidRect(rect);
}

void CFrame::drawRect(CDrawContext* context, const CRect& updateRect) {
    // The temporary context lives until the nested call returns, so nothing may keep a plain
    // pointer to it.
    if (!context)
        return CFrame::drawRect(createDrawContext(), updateRect);
    if (!updateRect.isEmpty())
        CViewContainer::drawRect(context, updateRect);
}

void CFrame::invalidRect(const CRect& rect) {
    platformFrame->invalidRect(rect);
}

void CFrame::invalid() {
    invalidRect(size);
    dirty = false;
}

void CFrame::addDirtyRect(const CRect& rect) {
    // A full list gives up on single rectangles: the next draw paints the whole frame and discards
    // the list.
    if (dirtyList.isFull())
        setDirty(true);
    else if (!isRectDirty(rect))
        dirtyList.add(rect);
}

void CFrame::addDirtyView(CView* view) {
    if (view == this)
        return;
    // The view's rectangle is in its parent's coordinates, so it is clipped there before the
    // conversion. A view from x = 80 to 130 in a parent 100 wide queues 80 to 100; one wholly
    // outside queues nothing.
    CRect area = view->getViewSize();
    if (const CView* above = view->getParentView())
        area.intersectWith(above->getViewSize().localBounds());
    rectToAncestor(this, view, area);
    if (!area.isEmpty())
        addDirtyRect(area);
}

bool CFrame::isRectDirty(const CRect& rect) const {
    // One stored rectangle has to cover it alone. With 0 to 50 and 50 to 100 stored, a rectangle
    // from 40 to 60 still counts as new.
    return std::ranges::any_of(dirtyList, [&](const CRect& stored) { return stored.contains(rect); });
}

SharedPointer<CDrawContext> CFrame::createDrawContext() {
    return makeShared<CDrawContext>(this, nullptr, platformFrame->getWindowHandle());
}

// The window

bool CFrame::getPosition(double& x, double& y) const {
    CPoint position;
    const bool known = platformFrame->getPosition(position);
    x = position.x;
    y = position.y;
    return known;
}

bool CFrame::setSize(double width, double height) {
    // The top left corner stays. The view takes the new size even if the platform frame reports
    // failure, which shows only in the result.
    const CRect rect = CRect::fromSize(size.left, size.top, width, height);
    const bool resized = platformFrame->setSize(rect);
    CViewContainer::setViewSize(rect, true);
    return resized;
}

void CFrame::setViewSize(const CRect& rect, bool invalidate) {
    setSize(rect.getWidth(), rect.getHeight());
    // setSize kept the old origin, so this second call is what applies the origin of rect.
    CViewContainer::setViewSize(rect, invalidate);
}

bool CFrame::getWindowSize(CRect& out) const {
    return platformFrame->getSize(out);
}

void CFrame::setCursor(CCursorType cursor) {
    platformFrame->setMouseCursor(cursor);
}

// The point is taken by value because the editor converts its argument in place.
CPoint CFrame::windowToFramePoint(CPoint point) const {
    return editor ? editor->windowToFrame(point) : point;
}

CRect CFrame::windowToFrameRect(CRect rect) const {
    return editor ? editor->windowToFrameRect(rect) : rect;
}

CRect CFrame::frameToWindowRect(CRect rect) const {
    return editor ? editor->frameToWindowRect(rect) : rect;
}

std::unique_ptr<IOSOptionMenu> CFrame::createPlatformOptionMenu() {
    return platformFrame->createOptionMenu();
}

std::unique_ptr<IOSTextEdit> CFrame::createPlatformTextEdit(ITextEditCallback* callback) {
    return platformFrame->createTextEdit(callback);
}

// Children

bool CFrame::setModalView(CView* view) {
    if (!view) {
        if (modalView)
            CFrame::removeView(modalView, false);
        return true;
    }
    if (modalView || view->isAttached())
        return false;
    // Set before the view is added, so whatever attaching sets off already finds it modal.
    modalView = view;
    return addView(view);
}

bool CFrame::removeView(CView* view, bool withForget) {
    if (view == modalView)
        modalView = nullptr;
    return CViewContainer::removeView(view, withForget);
}

bool CFrame::removeAll(bool withForget) {
    // The press ends while its view is still in the tree. The focus is then cleared directly, so
    // the old focus view gets no onFocusLost.
    endMouseTracking();
    modalView = focusView = nullptr;
    return CViewContainer::removeAll(withForget);
}

void CFrame::bringViewToFront(CView* view) {
    // The last child is the topmost. Rotating keeps the order of the others: bringing B forward in
    // A, B, C, D gives A, C, D, B. An unknown view changes nothing.
    const auto position = children.begin() + (findChild(view) - children.cbegin());
    if (position != children.end())
        std::rotate(position, position + 1, children.end());
}

void CFrame::onViewRemoved(CView* view) {
    if (view == mouseOverView)
        mouseOverView = nullptr;
    if (view == focusView)
        focusView = nullptr;
}

// Mouse

void CFrame::rememberMouse(const CPoint& where, CButtonState buttons) {
    mouseLocation = where;
    mouseButtons = buttons;
}

CButtonState CFrame::getCurrentMouseButtons() const {
    CButtonState live = 0;
    // Falls back on the buttons of the last mouse event when the platform cannot tell the live
    // state.
    return platformFrame->getCurrentMouseButtons(live) ? live : mouseButtons;
}

CMouseEventResult CFrame::onMouseDown(const CPoint& where, CButtonState buttons) {
    if ((buttons & kLeftButton) && (buttons & kControlKey))
        buttons = kMiddleButton;
    // An earlier press must end before a new one starts. Focus is dropped before the press is
    // delivered, so a pressed view can take it and keep it.
    endMouseTracking();
    rememberMouse(where, buttons);
    dropFocusOutside(where, buttons);
    if (!modalView)
        return CViewContainer::onMouseDown(where, buttons);
    // A press outside the modal view is not offered to the other children.
    const bool taken = modalView->hitTest(where, buttons) && pressChild(modalView, where, buttons) == kMouseHandled;
    return taken ? kMouseHandled : kMouseNotHandled;
}

CMouseEventResult CFrame::onMouseUp(const CPoint& where, CButtonState buttons) {
    rememberMouse(where, buttons);
    // The reference keeps the pressed view alive through its own handler. Released outside its
    // bounds, it hears of the exit before the release.
    if (const SharedPointer<CView> pressed = mouseDownView; pressed && !pressed->getViewSize().contains(where))
        pressed->onMouseExited(where, buttons);
    return CViewContainer::onMouseUp(where, buttons);
}

CMouseEventResult CFrame::onMouseMoved(const CPoint& where, CButtonState buttons) {
    rememberMouse(where, buttons);
    lastMousePoint = where;
    const SharedPointer<CView> modal = modalView;
    return modal ? modal->onMouseMoved(where, buttons) : CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::onMouseExited(const CPoint& where, CButtonState buttons) {
    CViewContainer::onMouseExited(where, buttons);
    return kMouseHandled;
}

bool CFrame::onWheel(const CPoint& where, CMouseWheelAxis, float distance, CButtonState buttons) {
    rememberMouse(where, buttons);
    // The first view that uses the wheel ends the search, so a view below gets it only if those
    // above decline.
    for (CView* child : modalView ? Children{modalView} : topmostFirst()) {
        if (takesMouseAt(*child, where, buttons) && child->onWheel(where, distance, buttons)) {
            followWheel(*child);
            return true;
        }
    }
    return false;
}

// Keyboard

int CFrame::onKeyDown(const KeyCode& key) {
    // The focus view is asked before the modal view, then the container, and Tab moves the focus
    // only if none of them used the key.
    int answer = offerKey({focusView, modalView}, &CView::onKeyDown, key);
    if (answer == kKeyNotUsed)
        answer = CViewContainer::onKeyDown(key);
    if (answer == kKeyNotUsed && key.virtualKey == kKeyTab)
        return advanceNextFocusView(focusView, key.modifiers & kShiftModifier) ? kKeyUsed : kKeyNotUsed;
    return answer;
}

int CFrame::onKeyUp(const KeyCode& key) {
    return offerKey({focusView, modalView}, &CView::onKeyUp, key);
}

void CFrame::setFocusView(CView* view) {
    // The second test ignores focus changes made from within onFocusLost, which would otherwise
    // recurse.
    if (view == focusView || changingFocus)
        return;
    changingFocus = true;
    // The reference keeps the old view alive until onFocusLost returns, even if that call removes
    // it.
    const SharedPointer<CView> old = std::exchange(focusView, view);
    for (CView* affected : {view, old.get()})
        if (affected && affected->getWantsFocus())
            affected->setDirty(true);
    if (old)
        old->onFocusLost();
    changingFocus = false;
}

void CFrame::dropFocusOutside(CPoint where, CButtonState buttons) {
    // Asked of the parent, because a container would convert to its children's coordinates and not to its own.
    if (const CView* above = focusView ? focusView->getParentView() : nullptr)
        above->frameToLocal(where);
    if (focusView && !focusView->hitTest(where, buttons))
        setFocusView(nullptr);
}

bool CFrame::advanceNextFocusView(CView* oldFocus, bool reverse) {
    if (modalView)
        return advanceFocusInModalView(oldFocus, reverse);
    CView* view = oldFocus ? oldFocus : focusView;
    // Climbs from the focused view, letting each enclosing container try its own next view, until
    // a direct child of the frame is reached. Without a starting view the loop is skipped and the
    // frame's own children are tried.
    for (; view && !isChild(view); view = view->getParentView()) {
        CViewContainer* above = view->getParentView() ? view->getParentView()->asContainer() : nullptr;
        if (!above)
            return false;
        if (above->advanceNextFocusView(view, reverse))
            return true;
    }
    if (CViewContainer::advanceNextFocusView(view, reverse))
        return true;
    // Nothing is left in this direction. Clearing the focus makes the next Tab start afresh, and
    // false reports this Tab as unused.
    setFocusView(nullptr);
    return false;
}

bool CFrame::advanceFocusInModalView(CView* oldFocus, bool reverse) {
    if (CViewContainer* container = modalView->asContainer())
        return container->advanceNextFocusView(oldFocus, reverse);
    // A modal view that is no container is a single stop: the first Tab focuses it, the next is
    // reported as unused.
    if (oldFocus == modalView)
        return false;
    setFocusView(modalView);
    return true;
}

// Towards the editor and the host

void CFrame::beginEdit(ParameterProperty* parameter) {
    if (editor && parameter)
        editor->beginEdit(parameter);
}

void CFrame::performEdit(ParameterProperty* parameter) {
    if (editor && parameter)
        editor->performEdit(parameter);
}

void CFrame::endEdit(ParameterProperty* parameter) {
    if (editor && parameter)
        editor->endEdit(parameter);
}

float CFrame::getHostTempo() const {
    if (!editor)
        return -1.0f;
    // 0 means an editor without a plug-in, as distinct from -1 for no editor.
    return editor->getPlugin() ? editor->getPlugin()->getHostTempo() : 0.0f;
}

std::uint32_t CFrame::getTicks() const {
    return getTickCountMs();
}

}  // namespace Moxel
