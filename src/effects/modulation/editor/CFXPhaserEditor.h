#pragma once

#include "effects/modulation/editor/PhaserLayout.h"
#include "effects/modulation/editor/SyncedRateEditor.h"

namespace Moxel {

/// [gui] The view of YOX Phaser: seven knobs, the sync switch with its phase, and the sweep range.
class CFXPhaserEditor final : public SyncedRateEditor {
public:
    explicit CFXPhaserEditor(CInsertFX* effect)
        : SyncedRateEditor(effect, "CFXPhaserEditor", PhaserLayout::kItems,
                           {.freeRate = CFXPhaser::kTime,
                            .syncedRate = CFXPhaser::kTimeSynced,
                            .sync = CFXPhaser::kSync,
                            .phase = CFXPhaser::kPhase}) {}
};

}  // namespace Moxel
