/*
 * Ties the chorus processor to its editor and registers the pair's factory under a name and
 * four-character id.
 */
#include "framework/Deliverable.h"

#include "effects/modulation/CFXChorus.h"
#include "effects/modulation/editor/CFXChorusEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Chorus",
    .uniqueId = Core::fourCC("Dchr"),
    .createEffect = createInsertFX<EffectWithEditor<CFXChorus, Moxel::CFXChorusEditor>>,
};
