#include "gui/CViewContainer.h"

#include "gui/CDrawContext.h"
#include "gui/CFrame.h"

#include <algorithm>
#include <cmath>

namespace Moxel {
namespace {

constexpr CButtonState kAnyButtons = -1;

}  // namespace

const char* const kMsgCheckIfViewContainer = "kMsgCheckIfViewContainer";

CViewContainer::CViewContainer(const CRect& rect, CFrame* frame, CBitmap* background) : CView(rect) {
    setParentFrame(frame);
    CView::setBackground(background);
}

CViewContainer::CViewContainer(const CViewContainer& other)
    : CView(other), backgroundColor(other.backgroundColor), backgroundOffset(other.backgroundOffset),
      containerFlag(other.containerFlag) {
    for (const CView* child : other.children)
        CViewContainer::addView(child->newCopy(), nullptr);
}

CViewContainer::~CViewContainer() {
    pressHeld = false;  // a release could reach a listener that was the derived part of this container
    CViewContainer::removeAll();
}

CView* CViewContainer::newCopy() const {
    return new CViewContainer(*this);
}

// Children

bool CViewContainer::addView(CView* view, CView* before) {
    if (!view || view->isAttached())
        return false;
    children.insert(findChild(before), SharedPointer<CView>::adopt(view));
    if (inTree) {
        view->attached(this);
        view->setDirty(true);
    }
    return true;
}

bool CViewContainer::addView(CView* view, const CRect& viewMouseableArea, bool viewMouseEnabled) {
    if (!addView(view))
        return false;
    view->setMouseEnabled(viewMouseEnabled);
    view->setMouseableArea(viewMouseableArea);
    return true;
}

bool CViewContainer::removeView(CView* view, bool withForget) {
    if (view == mouseDownView)
        endMouseTracking();
    const auto position = findChild(view);
    if (position == children.end())
        return false;
    SharedPointer<CView> child = *position;
    children.erase(position);
    letGoOf(std::move(child), withForget);
    return true;
}

bool CViewContainer::removeAll(bool withForget) {
    endMouseTracking();
    mouseOverView = dragOverView = mouseDownView = nullptr;
    for (SharedPointer<CView>& child : std::exchange(children, {}))
        letGoOf(std::move(child), withForget);
    return true;
}

void CViewContainer::letGoOf(SharedPointer<CView> child, bool withForget) {
    for (CView** role : {&mouseOverView, &dragOverView, &mouseDownView})
        if (*role == child)
            *role = nullptr;
    if (inTree)
        child->removed(this);
    if (!withForget)
        child.release();
}

CViewContainer::Children::const_iterator CViewContainer::findChild(const CView* view) const {
    return std::ranges::find(children, view, &SharedPointer<CView>::get);
}

bool CViewContainer::isChild(const CView* view) const {
    return findChild(view) != children.end();
}

CView* CViewContainer::getView(int index) const {
    return index >= 0 && index < getNbViews() ? children[index].get() : nullptr;
}

CView* CViewContainer::getViewAt(const CPoint& where, bool deep) const {
    if (!getFrame() || !isVisible())
        return nullptr;
    for (CView* child : topmostFirst()) {
        if (!child->isVisible() || !child->hitTest(where, kAnyButtons))
            continue;
        const CViewContainer* inner = deep ? child->asContainer() : nullptr;
        return inner ? inner->getViewAt(inner->toLocal(where), deep) : child;
    }
    return nullptr;
}

CView* CViewContainer::getContainerAt(const CPoint& where, bool deep) {
    if (!getFrame())
        return nullptr;
    const CPoint local = toLocal(where);
    for (CView* child : topmostFirst())
        if (child->isVisible() && child->getMouseableArea().contains(local))
            return deep && child->asContainer() ? child->asContainer()->getContainerAt(local, deep) : this;
    return this;
}

bool CViewContainer::hitTestSubViews(const CPoint& where, CButtonState buttons) const {
    return std::ranges::any_of(
        children, [&](CView* child) { return child->getMouseEnabled() && child->hitTest(toLocal(where), buttons); });
}

CRect CViewContainer::getVisibleRectOfChild(const CRect& rect) const {
    CRect inParent = clipToParent(rect);
    const CViewContainer* outer = getParentContainer() ? getParentContainer() : getFrame();
    if (outer && outer != this)
        inParent = outer->getVisibleRectOfChild(inParent);
    return inParent.movedBy(-size.getTopLeft());
}

// Operations that reach every child

int CViewContainer::notify(CBaseObject* sender, const char* message) {
    if (message == kMsgCheckIfViewContainer)
        return 1;
    int answer = 0;
    for (CView* child : bottommostFirst())
        if ((answer = child->notify(sender, message)) == 1)
            break;
    return answer;
}

void CViewContainer::serveUpdateRequests() {
    CView::serveUpdateRequests();
    for (CView* child : bottommostFirst())
        if (child->isAttached() == inTree)  // not removed by an earlier one
            child->serveUpdateRequests();
}

void CViewContainer::setVisible(bool value) {
    setChildrenVisible(value);
    CView::setVisible(value);
}

void CViewContainer::setChildrenVisible(bool value) {
    for (CView* child : bottommostFirst())
        child->setVisible(value);
}

void CViewContainer::onFocusLost() {
    for (CView* child : bottommostFirst())
        child->onFocusLost();
}

void CViewContainer::onFocusTaken() {
    for (CView* child : bottommostFirst())
        child->onFocusTaken();
}

void CViewContainer::setViewSize(const CRect& rect, bool invalidate) {
    CView::setViewSize(rect, invalidate);
    parentSizeChanged();
}

void CViewContainer::parentSizeChanged() {
    for (CView* child : bottommostFirst())
        child->parentSizeChanged();
}

bool CViewContainer::attached(CView* container) {
    if (inTree)
        return false;
    setParentFrame(container->getFrame());
    for (CView* child : bottommostFirst())
        child->attached(this);
    return CView::attached(container);
}

bool CViewContainer::removed(CView* container) {
    for (CView* child : bottommostFirst())
        child->removed(this);
    return CView::removed(container);
}

CPoint& CViewContainer::frameToLocal(CPoint& point) const {
    point = toLocal(point);
    return CView::frameToLocal(point);
}

CPoint& CViewContainer::localToFrame(CPoint& point) const {
    point = point + size.getTopLeft();
    return CView::localToFrame(point);
}

// Drawing

void CViewContainer::setBackgroundColor(const CColor& color) {
    backgroundColor = color;
    setDirty(true);
}

void CViewContainer::draw(CDrawContext* context) {
    CViewContainer::drawRect(context, size);
}

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect) {
    const CPoint outerOffset = context->getOffset();
    context->setOffset(outerOffset + CPoint{std::floor(size.left), std::floor(size.top)});
    drawContent(context, updateRect.movedBy(-size.getTopLeft()));
    context->setOffset(outerOffset);
}

void CViewContainer::drawContent(CDrawContext* context, const CRect& localUpdate) {
    const CRect clipped = localUpdate.intersection(context->getClipRect());
    const ScopedClip clip(*context, clipped);
    drawBackgroundRect(context, localUpdate);
    for (CView* child : bottommostFirst()) {
        const CRect childClip = child->getViewSize().intersection(clipped);
        if (childClip.isEmpty() || !checkUpdateRect(child, localUpdate))
            continue;
        context->setClipRect(childClip);
        child->drawRect(context, clipped);
    }
}

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect& rect) {
    if (getBackground()) {
        const ScopedClip clip(*context, rect);
        drawBackground(context, size.localBounds(), backgroundOffset);
    } else if (!transparency) {
        context->setFillColor(backgroundColor);
        context->setFrameColor(backgroundColor);
        context->drawRect(rect, kDrawFilledAndStroked);
    }
}

bool CViewContainer::checkUpdateRect(CView* child, const CRect& rect) const {
    return child->checkUpdate(rect) && child->isVisible();
}

bool CViewContainer::isDirty() const {
    return dirty || std::ranges::any_of(children, [this](const CView* child) {
               return child->isDirty() && child->isVisible() && !clipToParent(child->getViewSize()).isEmpty();
           });
}

void CViewContainer::invalidRect(const CRect& rect) {
    if (const CRect inParent = clipToParent(rect); !inParent.isEmpty())
        invalidateInParent(inParent);
}

void CViewContainer::invalid() {
    invalidateInParent(size);
}

void CViewContainer::invalidateInParent(const CRect& rect) {
    CView* outer = getParentView() ? getParentView() : getFrame();
    if (visible && outer)
        outer->invalidRect(rect);
}

bool CViewContainer::invalidateDirtyViews() {
    if (!visible || dirty) {
        invalidateInParent(size);
        return true;
    }
    for (CView* child : bottommostFirst()) {
        if (!child->isDirty() || !child->isVisible())
            continue;
        if (CViewContainer* inner = child->asContainer())
            inner->invalidateDirtyViews();
        else
            child->setDirty(true);
    }
    return true;
}

// Mouse

bool CViewContainer::takesMouseAt(CView& child, const CPoint& local, CButtonState buttons) const {
    return child.isVisible() && child.getMouseEnabled() && child.hitTest(local, buttons) && child.isEnabled() &&
           isChild(&child);
}

CMouseEventResult CViewContainer::onMouseDown(const CPoint& where, CButtonState buttons) {
    endMouseTracking();
    const CPoint local = toLocal(where);
    const bool wasInTree = inTree;  // the editor may close while a child shows a menu
    for (CView* child : topmostFirst()) {
        if (inTree != wasInTree || !takesMouseAt(*child, local, buttons))
            continue;
        if ((buttons & kModifierKeys) && child->onModifierClick(buttons))
            return kMouseHandled;
        const CMouseEventResult result = pressChild(child, local, buttons);
        if (result == kMouseHandled || result == kMouseHandledNoTracking)
            return result;
    }
    return kMouseNotHandled;
}

CMouseEventResult CViewContainer::pressChild(SharedPointer<CView> child, const CPoint& local, CButtonState buttons) {
    const CMouseEventResult result = child->onMouseDown(local, buttons);
    if (result != kMouseHandled)
        return result;
    endMouseTracking();  // a menu or dialog inside the handler may have let another press in
    mouseDownView = child;
    pressHeld = true;
    lastMousePoint = local;
    if (!isChild(child))
        endMouseTracking();
    return result;
}

CMouseEventResult CViewContainer::onMouseUp(const CPoint& where, CButtonState buttons) {
    return releaseChild(toLocal(where), buttons);
}

CMouseEventResult CViewContainer::releaseChild(CPoint local, CButtonState buttons) {
    pressHeld = false;
    const SharedPointer<CView> child = std::exchange(mouseDownView, nullptr);
    if (!child)
        return kMouseNotHandled;
    child->onMouseUp(local, buttons);
    return kMouseHandled;
}

void CViewContainer::endMouseTracking() {
    if (pressHeld)
        releaseChild(lastMousePoint, 0);
    mouseDownView = nullptr;
}

CMouseEventResult CViewContainer::onMouseMoved(const CPoint& where, CButtonState buttons) {
    const CPoint local = lastMousePoint = toLocal(where);
    const CMouseEventResult result = offerMove(local, buttons);
    updateMouseOver(local, buttons);
    return result;
}

CMouseEventResult CViewContainer::offerMove(const CPoint& local, CButtonState buttons) {
    const SharedPointer<CView> tracking = mouseDownView;
    const CMouseEventResult result = tracking ? tracking->onMouseMoved(local, buttons) : kMouseNotHandled;
    if (result == kMouseHandled)
        return result;
    for (CView* child : topmostFirst())
        if (takesMouseAt(*child, local, buttons) && child->onMouseMoved(local, buttons) == kMouseHandled)
            return kMouseHandled;
    return result;
}

void CViewContainer::updateMouseOver(const CPoint& local, CButtonState buttons) {
    const SharedPointer<CView> under = getViewAt(local);
    if (under == mouseOverView)
        return;
    leaveMouseOverView(local, buttons);
    if (isChild(under)) {
        mouseOverView = under;
        under->onMouseEntered(local, buttons);
    }
}

void CViewContainer::leaveMouseOverView(const CPoint& where, CButtonState buttons) {
    if (const SharedPointer<CView> left = std::exchange(mouseOverView, nullptr))
        left->onMouseExited(where, buttons);
}

CMouseEventResult CViewContainer::onMouseEntered(const CPoint& where, CButtonState buttons) {
    updateMouseOver(toLocal(where), buttons);
    return kMouseHandled;
}

CMouseEventResult CViewContainer::onMouseExited(const CPoint& where, CButtonState buttons) {
    leaveMouseOverView(where, buttons);
    return kMouseNotImplemented;
}

bool CViewContainer::onWheel(const CPoint& where, CMouseWheelAxis axis, float distance, CButtonState buttons) {
    const CPoint local = toLocal(where);
    for (CView* child : topmostFirst()) {
        if (takesMouseAt(*child, local, buttons) && child->getWheelEnabled() &&
            child->onWheel(local, axis, distance, buttons)) {
            followWheel(*child);
            return true;
        }
    }
    return false;
}

bool CViewContainer::onWheel(const CPoint& where, float distance, CButtonState buttons) {
    return onWheel(where, kWheelAxisY, distance, buttons);
}

void CViewContainer::followWheel(CView& child) {
    if (!pressHeld && isChild(&child))
        mouseDownView = &child;
}

// Drag and drop

void CViewContainer::onDragEnter(CDragContainer* drag, const CPoint& where) {
    if (!getFrame())
        return;
    CViewContainer::onDragLeave(drag, where);
    dragOverView = getViewAt(toLocal(where));
    if (const SharedPointer<CView> entered = dragOverView)
        entered->onDragEnter(drag, toLocal(where));
}

void CViewContainer::onDragMove(CDragContainer* drag, const CPoint& where) {
    const SharedPointer<CView> under = getViewAt(toLocal(where));
    if (under != dragOverView)
        CViewContainer::onDragEnter(drag, where);
    else if (under)
        under->onDragMove(drag, toLocal(where));
}

void CViewContainer::onDragLeave(CDragContainer* drag, const CPoint& where) {
    const SharedPointer<CView> left = std::exchange(dragOverView, nullptr);
    if (left && getFrame())
        left->onDragLeave(drag, toLocal(where));
}

bool CViewContainer::onDrop(CDragContainer* drag, const CPoint& where) {
    const CPoint local = toLocal(where);
    const SharedPointer<CView> under = getViewAt(local);
    if (under != dragOverView)
        CViewContainer::onDragLeave(drag, where);
    dragOverView = nullptr;
    if (!under)
        return false;
    const bool taken = under->onDrop(drag, local);
    under->onDragLeave(drag, local);
    return taken;
}

// Keyboard

int CViewContainer::onKeyDown(const KeyCode& key) {
    return offerKey(topmostFirst(), &CView::onKeyDown, key);
}

int CViewContainer::onKeyUp(const KeyCode& key) {
    return offerKey(topmostFirst(), &CView::onKeyUp, key);
}

int CViewContainer::offerKey(const Children& views, KeyHandler handler, const KeyCode& key) {
    for (CView* view : views)
        if (const int answer = view ? (view->*handler)(key) : kKeyNotUsed; answer != kKeyNotUsed)
            return answer;
    return kKeyNotUsed;
}

bool CViewContainer::advanceNextFocusView(CView* oldFocus, bool reverse) {
    bool passedOldFocus = !oldFocus;
    for (CView* child : reverse ? topmostFirst() : bottommostFirst()) {
        if (!passedOldFocus) {
            passedOldFocus = child == oldFocus;
        } else if (child->getWantsFocus() && getFrame()) {
            getFrame()->setFocusView(child);
            return true;
        } else if (child->asContainer() && child->asContainer()->advanceNextFocusView(nullptr, reverse)) {
            return true;
        }
    }
    return false;
}

}  // namespace Moxel
