/*
 * Defines the flanger product; the factory it stores builds the processor and its editor as one
 * effect.
 */
#include "framework/Deliverable.h"

#include "effects/modulation/CFXFlanger.h"
#include "effects/modulation/editor/CFXFlangerEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Flanger",
    .uniqueId = Core::fourCC("Dflg"),
    .createEffect = createInsertFX<EffectWithEditor<CFXFlanger, Moxel::CFXFlangerEditor>>,
};
