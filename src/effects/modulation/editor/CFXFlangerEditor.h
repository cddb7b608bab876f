#pragma once

#include "effects/modulation/editor/FlangerLayout.h"
#include "effects/modulation/editor/SyncedRateEditor.h"

namespace Moxel {

/// [gui] The view of YOX Flanger: six knobs, the sync switch with its phase, and two polarity switches.
class CFXFlangerEditor final : public SyncedRateEditor {
public:
    explicit CFXFlangerEditor(CInsertFX* effect)
        : SyncedRateEditor(effect, "CFXFlangerEditor", FlangerLayout::kItems,
                           {.freeRate = CFXFlanger::kSpeed,
                            .syncedRate = CFXFlanger::kSpeedSynced,
                            .sync = CFXFlanger::kSync,
                            .phase = CFXFlanger::kPhase}) {}
};

}  // namespace Moxel
