#include "gui/win32/CDropTarget.h"

#include "gui/CFrame.h"
#include "gui/win32/CDragContainerWin32.h"

#include <ole2.h>

namespace Moxel {
namespace {

/// The most harmless of the effects that the source allows.
DWORD narrowed(DWORD allowed) {
    for (const DWORD effect : {DROPEFFECT_COPY, DROPEFFECT_MOVE, DROPEFFECT_LINK}) {
        if (allowed & effect)
            return effect;
    }
    return allowed;
}

}  // namespace

CDropTarget::CDropTarget(IFrame& frameWindow)
    : platformFrame(frameWindow), window(static_cast<HWND>(frameWindow.getWindowHandle())) {}

void CDropTarget::registerFor(IFrame& frameWindow) {
    const Microsoft::WRL::ComPtr<CDropTarget> target(new CDropTarget(frameWindow));
    RegisterDragDrop(target->window, target.Get());
}

HRESULT CDropTarget::QueryInterface(REFIID id, void** out) {
    *out = nullptr;
    if (id != IID_IDropTarget && id != IID_IUnknown)
        return E_NOINTERFACE;
    *out = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
}

ULONG CDropTarget::Release() {
    const ULONG left = --references;
    if (left == 0)
        delete this;
    return left;
}

CPoint CDropTarget::dragPoint() const {
    CPoint point;
    platformFrame.getCurrentMouseLocation(point);
    return point;
}

HRESULT CDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    if (!data || !hasWindow()) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    drag = SharedPointer<CDragContainer>::adopt(new CDragContainerWin32(data));
    platformFrame.getFrame().onDragEnter(drag, dragPoint());
    *effect = narrowed(*effect);
    return S_OK;
}

HRESULT CDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    if (drag && hasWindow()) {
        platformFrame.getFrame().onDragMove(drag, dragPoint());
        *effect = narrowed(*effect);
    }
    return S_OK;
}

HRESULT CDropTarget::DragLeave() {
    const SharedPointer<CDragContainer> leaving = std::move(drag);
    if (leaving && hasWindow())
        platformFrame.getFrame().onDragLeave(leaving, dragPoint());
    return S_OK;
}

HRESULT CDropTarget::Drop(IDataObject*, DWORD, POINTL, DWORD* effect) {
    const SharedPointer<CDragContainer> dropped = std::move(drag);
    const bool taken = dropped && hasWindow() && platformFrame.getFrame().onDrop(dropped, dragPoint());
    // A source that is told "moved" deletes what was dragged.
    *effect = taken ? narrowed(*effect) : DROPEFFECT_NONE;
    return S_OK;
}

}  // namespace Moxel
