#include "gui/CView.h"

#include "framework/NerraOS.h"
#include "gui/CBitmap.h"
#include "gui/CFrame.h"
#include "gui/CMoxeltraEditor.h"

#include <algorithm>

namespace Moxel {

CView::CView(const CRect& rect) : size(rect), mouseableArea(rect) {}

CView::CView(const CView& other)
    : CBaseObject(other), size(other.size), mouseableArea(other.mouseableArea), mouseEnabled(other.mouseEnabled),
      transparency(other.transparency), wantsFocus(other.wantsFocus), wheelEnabled(other.wheelEnabled),
      background(other.background), attributes(other.attributes) {}

CView::~CView() {
    setParentFrame(nullptr);
}

CView* CView::newCopy() const {
    return new CView(*this);
}

void CView::draw(CDrawContext* context) {
    drawBackground(context, size);
    setDirty(false);
}

void CView::drawBackground(CDrawContext* context, const CRect& destination, const CPoint& sourceOffset) {
    if (background)
        background->draw(context, destination, sourceOffset);
}

void CView::drawRect(CDrawContext* context, const CRect&) {
    draw(context);
}

bool CView::checkUpdate(const CRect& rect) const {
    return size.left <= rect.right && rect.left <= size.right && size.top <= rect.bottom && rect.top <= size.bottom;
}

void CView::setDirty(bool value) {
    dirty = value;
    if (value)
        recordDirtyArea();
}

void CView::recordDirtyArea() {
    if (!frame)
        return;
    CRect area = getVisibleSize();
    rectToAncestor(frame, this, area);
    frame->addDirtyRect(area);
}

void CView::invalidRect(const CRect& rect) {
    if (inTree && visible)
        (parent ? parent : frame)->invalidRect(rect);
}

void CView::serveUpdateRequests() {
    if (updateRequested.exchange(false, std::memory_order_acquire))
        onUpdateRequested();
}

void CView::setVisible(bool value) {
    visible = value;
    setDirty(true);
}

bool CView::isVisible() const {
    if (!parent || !visible)
        return visible;
    return !size.intersection(parent->size.localBounds()).isEmpty() && parent->isVisible();
}

void CView::setEnabled(bool value) {
    enabled = value;
    setDirty(true);
}

void CView::setBackground(CBitmap* bitmap) {
    background = bitmap;
    setDirty(true);
}

CMouseEventResult CView::onMouseDown(const CPoint&, CButtonState) {
    return kMouseNotImplemented;
}

CMouseEventResult CView::onMouseUp(const CPoint&, CButtonState) {
    return kMouseNotImplemented;
}

CMouseEventResult CView::onMouseMoved(const CPoint&, CButtonState) {
    return kMouseNotImplemented;
}

CMouseEventResult CView::onMouseEntered(const CPoint&, CButtonState) {
    return kMouseNotImplemented;
}

CMouseEventResult CView::onMouseExited(const CPoint&, CButtonState) {
    return kMouseNotImplemented;
}

bool CView::onModifierClick(CButtonState) {
    return false;
}

bool CView::hitTest(const CPoint& where, CButtonState) {
    return mouseableArea.contains(where);
}

bool CView::onWheel(const CPoint& where, CMouseWheelAxis axis, float distance, CButtonState buttons) {
    return onWheel(where, axis == kWheelAxisX ? -distance : distance, buttons);
}

bool CView::onWheel(const CPoint&, float, CButtonState) {
    return false;
}

void CView::setViewSize(const CRect& rect, bool invalidate) {
    if (invalidate)
        recordDirtyArea();
    size = rect;
    if (invalidate)
        setDirty(true);
}

CRect CView::getVisibleSize() const {
    if (const CViewContainer* container = getParentContainer())
        return container->getVisibleRectOfChild(size);
    return frame ? frame->getVisibleRectOfChild(size) : CRect{};
}

CPoint& CView::frameToLocal(CPoint& point) const {
    return getParentContainer() ? parent->frameToLocal(point) : point;
}

CPoint& CView::localToFrame(CPoint& point) const {
    return getParentContainer() ? parent->localToFrame(point) : point;
}

bool CView::attached(CView* container) {
    if (inTree)
        return false;
    parent = container;
    setParentFrame(container->frame);
    inTree = true;
    return true;
}

bool CView::removed(CView*) {
    if (!inTree)
        return false;
    if (frame)
        frame->onViewRemoved(this);
    parent = nullptr;
    inTree = false;
    setParentFrame(nullptr);
    return true;
}

void CView::setParentFrame(CFrame* newFrame) {
    if (newFrame && newFrame != this)
        newFrame->remember();
    CFrame* oldFrame = std::exchange(frame, newFrame);
    if (oldFrame && oldFrame != this)
        oldFrame->forget();
}

CMoxeltraEditor* CView::getEditor() const {
    return frame ? frame->getEditor() : nullptr;
}

float CView::getSampleRate() const {
    constexpr float kFallbackRate = 44100.0f;
    const CMoxeltraEditor* editor = getEditor();
    return editor && editor->getPlugin() ? editor->getPlugin()->getSampleRate() : kFallbackRate;
}

bool CView::getAttributeSize(std::int32_t id, std::int32_t& outSize) const {
    const auto found = std::ranges::find(attributes, id, &Attribute::id);
    if (found == attributes.end())
        return false;
    outSize = static_cast<std::int32_t>(found->bytes.size());
    return true;
}

bool CView::getAttribute(std::int32_t id, std::int32_t bufferSize, void* buffer, std::int32_t& outSize) const {
    const auto found = std::ranges::find(attributes, id, &Attribute::id);
    if (found == attributes.end() || bufferSize < std::ssize(found->bytes))
        return false;
    outSize = static_cast<std::int32_t>(found->bytes.size());
    std::ranges::copy(found->bytes, static_cast<std::byte*>(buffer));
    return true;
}

bool CView::setAttribute(std::int32_t id, std::int32_t byteCount, const void* data) {
    auto found = std::ranges::find(attributes, id, &Attribute::id);
    if (found == attributes.end())
        found = attributes.insert(found, {id, {}});
    const auto* bytes = static_cast<const std::byte*>(data);
    found->bytes.assign(bytes, bytes + std::max(byteCount, 0));
    return true;
}

void rectToAncestor(const CView* ancestor, const CView* view, CRect& rect) {
    for (const CView* above = view->getParentView(); above && above != ancestor; above = above->getParentView())
        rect.offset(above->getViewSize().getTopLeft());
}

}  // namespace Moxel
