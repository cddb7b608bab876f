#pragma once

#include "editor/CFXGenericEditor.h"
#include "effects/dynamics/editor/Moxel_SimpleLED_VU2.h"
#include "gui/CTimerObject.h"

namespace Moxel {

/// [gui] An effect view that polls its processor for meter readings while it is in a window and not hidden.
///
/// The timer is the later base, so it stops before the meters are deleted.
class MeteredEditor : public CFXGenericEditor, public CTimerObject {
public:
    using CFXGenericEditor::CFXGenericEditor;

    bool attached(CView* container) override;
    bool removed(CView* container) override;
    void onTimer(int elapsedMs) final;

protected:
    virtual void updateMeters() = 0;

    /// A meter for gain factors, over a row of the layout.
    Moxel_SimpleLED_VU2* addReductionMeter(const Layout::Item& track, float rangeDb);
};

}  // namespace Moxel
