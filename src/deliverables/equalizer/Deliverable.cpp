/*
 * Defines the equalizer product: its name, its id and the factory joining processor and editor.
 */
#include "framework/Deliverable.h"

#include "effects/equalizer/editor/CFXEqEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Equalizer",
    .uniqueId = Core::fourCC("Deql"),
    .createEffect = createInsertFX<EffectWithEditor<CFXEqualizer, Moxel::CFXEqEditor>>,
};
