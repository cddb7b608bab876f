/*
 * Defines the delay product: display name, four-character id and the factory for its processor
 * with editor attached.
 */
#include "framework/Deliverable.h"

#include "effects/modulation/CFXDelay.h"
#include "effects/modulation/editor/CFXDelayEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Delay",
    .uniqueId = Core::fourCC("Ddly"),
    .createEffect = createInsertFX<EffectWithEditor<CFXDelay, Moxel::CFXDelayEditor>>,
};
