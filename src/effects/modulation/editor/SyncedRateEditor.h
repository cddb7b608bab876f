#pragma once

#include "editor/CFXGenericEditor.h"

namespace Moxel {

/// [gui] A view whose rate knob stands for the free or for the tempo-synced rate, as a switch says. The phase knob
/// works only while the rate is synced.
class SyncedRateEditor : public CFXGenericEditor {
public:
    /// Parameter indices. The layout has rows for all but the synced rate.
    struct Parameters {
        int freeRate;
        int syncedRate;
        int sync;
        int phase;
    };

    /// Leaves the rebinding, which allocates, to the idle tick: a host may process on this thread too.
    void parameterChanged(ParameterProperty*) override { requestUpdate(); }
    bool attached(CView* container) override;

protected:
    SyncedRateEditor(CInsertFX* effect, const char* className, std::span<const Layout::Item> layout,
                     const Parameters& indices);

private:
    void onUpdateRequested() override;
    void bindRateControls();

    const Parameters parameters;
};

}  // namespace Moxel
