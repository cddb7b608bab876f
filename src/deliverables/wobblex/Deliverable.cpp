/*
 * Describes the plug-in to the framework as one constant: its name, its id and how to create it.
 */
#include "framework/Deliverable.h"

#include "effects/modulation/CFXModMaster.h"
#include "effects/modulation/editor/CFXModMasterEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Wobblex",
    .uniqueId = Core::fourCC("Dwbx"),
    .createEffect = createInsertFX<EffectWithEditor<CFXModMaster, Moxel::CFXModMasterEditor>>,
};
