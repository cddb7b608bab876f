#pragma once

#include "gui/CDragContainer.h"
#include "gui/CPoint.h"
#include "gui/SharedPointer.h"

#include <windows.h>

#include <oleidl.h>

namespace Moxel {

class IFrame;

/// [gui] Tells a frame of what OLE drags over its window. It starts without a reference and goes with its last one.
class CDropTarget final : public IDropTarget {
public:
    explicit CDropTarget(IFrame& frameWindow);

    /// Makes the platform frame's window take drops until `RevokeDragDrop`.
    static void registerFor(IFrame& frameWindow);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

private:
    ~CDropTarget() = default;

    /// False once the platform frame has let go of its window: OLE may hold on to its target for longer.
    bool hasWindow() const { return GetWindowLongPtrW(window, GWLP_USERDATA) != 0; }
    CPoint dragPoint() const;

    IFrame& platformFrame;
    HWND window;
    ULONG references = 0;
    SharedPointer<CDragContainer> drag;
};

}  // namespace Moxel
