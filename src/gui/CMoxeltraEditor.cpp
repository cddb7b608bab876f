/*
 * Opens and closes a plug-in's frame and stands between it and the host. While open, the editor is
 * in the idle list, whose ticks redraw the frame and then run editorIdle. Opening, closing and
 * ticking share one lock; key and wheel calls do without it and hold a reference on the frame
 * instead. Edits go on to the plug-in, and scale relates frame coordinates to window coordinates.
 */
#include "gui/CMoxeltraEditor.h"

#include "framework/IdleList.h"
#include "framework/NerraOS.h"
#include "gui/CFrame.h"
#include "gui/FrameMessageBox.h"

namespace Moxel {
namespace {

CRect scaled(const CRect& rect, double factor) {
    return {rect.left * factor, rect.top * factor, rect.right * factor, rect.bottom * factor};
}

}  // namespace

// Operations that run the views' code hold the frame, because the host may close the editor from inside a menu or
// dialog that a view shows.

CMoxeltraEditor::CMoxeltraEditor(NerraOS* plugin) : plugin(plugin) {}

CMoxeltraEditor::~CMoxeltraEditor() {
    // The qualified call is deliberate in effect: the derived part is already gone, so only this
    // class's close can run.
    if (frame)
        CMoxeltraEditor::close();
}

CFrame* CMoxeltraEditor::createFrame(const CRect& rect, void* parentWindow) {
    return new CFrame(rect, parentWindow, this);
}

bool CMoxeltraEditor::open(void* parentWindow) {
    const Core::ScopedLock held(lock);
    // close takes the same lock again, as does idle below, so the lock has to be recursive.
    if (frame)
        close();
    frame = SharedPointer<CFrame>::adopt(createFrame(editorRect, parentWindow));
    frameCreated(frame);
    // The first tick runs before the editor is reported open and before the idle list knows it.
    idle();
    opened.store(true, std::memory_order_release);
    IdleList::instance().add(this);
    return true;
}

void CMoxeltraEditor::close() {
    const Core::ScopedLock held(lock);
    IdleList::instance().remove(this);
    opened.store(false, std::memory_order_release);
    if (const SharedPointer<CFrame> closing = frame) {
        closing->getPlatformFrame()->prepareToClose();
        closing->endMouseTracking();
        // Cleared before the views are released, so code they run on the way out finds getFrame
        // null. The local reference keeps the frame alive until its close returns.
        frame = nullptr;
        closing->close();
    }
}

void CMoxeltraEditor::idle() {
    if (const Core::ScopedTryLock held{lock}) {
        // The views' code may close the editor during this call; the reference keeps the frame
        // valid until it returns.
        if (const SharedPointer<CFrame> shown = frame)
            shown->idle();
        editorIdle();
    }
}

void CMoxeltraEditor::draw(const CRect* updateRect) {
    // A rectangle turned inside out would count as empty and draw nothing; normalized turns 50 to
    // 10 into 10 to 50.
    if (frame)
        frame->drawRect(nullptr, updateRect ? updateRect->normalized() : frame->getViewSize());
}

EditorSize CMoxeltraEditor::getSize() const {
    // The right and bottom edges serve as width and height because setSize puts the origin at (0,
    // 0). A width of 800 at scale 1.5 gives 1200.
    return {editorRect.right * scale, editorRect.bottom * scale};
}

void* CMoxeltraEditor::getWindowHandle() const {
    return windowOf(frame);
}

bool CMoxeltraEditor::getRect(CRect** out) {
    scaledRect = scaled(editorRect, scale);
    *out = &scaledRect;
    return true;
}

bool CMoxeltraEditor::setSize(int width, int height) {
    // Stored before the frame is checked, so a size set while closed is used by the next open.
    editorRect = CRect(0.0, 0.0, width, height);
    return frame && frame->setSize(width, height);
}

void CMoxeltraEditor::setBackground(CBitmap* bitmap) {
    if (frame)
        frame->setBackground(bitmap);
}

bool CMoxeltraEditor::onKeyDown(const KeyCode& key) {
    const SharedPointer<CFrame> shown = frame;
    return shown && shown->onKeyDown(key) > 0;
}

bool CMoxeltraEditor::onKeyUp(const KeyCode& key) {
    const SharedPointer<CFrame> shown = frame;
    return shown && shown->onKeyUp(key) > 0;
}

bool CMoxeltraEditor::onWheel(float distance) {
    const SharedPointer<CFrame> shown = frame;
    // This call brings no position, so the frame's last mouse location decides which view gets the
    // wheel.
    return shown && shown->onWheel(shown->getCurrentLocation(), distance, shown->getCurrentMouseButtons());
}

bool CMoxeltraEditor::beginEdit(ParameterProperty* parameter) {
    return plugin && plugin->beginEdit(parameter);
}

bool CMoxeltraEditor::performEdit(ParameterProperty* parameter) {
    return plugin && plugin->performEdit(parameter);
}

bool CMoxeltraEditor::endEdit(ParameterProperty* parameter) {
    return plugin && plugin->endEdit(parameter);
}

CPoint CMoxeltraEditor::windowToFrame(CPoint& point) const {
    // At scale 1.5, x = 300 in the window is x = 200 in the frame. The caller's point changes too.
    return point = {point.x / scale, point.y / scale};
}

CPoint CMoxeltraEditor::frameToWindow(CPoint& point) const {
    return point = {point.x * scale, point.y * scale};
}

CRect CMoxeltraEditor::windowToFrameRect(CRect& rect) const {
    return rect = scaled(rect, 1.0 / scale);
}

CRect CMoxeltraEditor::frameToWindowRect(CRect& rect) const {
    return rect = scaled(rect, scale);
}

}  // namespace Moxel
