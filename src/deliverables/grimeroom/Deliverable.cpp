/*
 * Defines the Grimeroom product on the plain reverb processor and editor; its id has a capital G.
 */
#include "framework/Deliverable.h"

#include "effects/reverb/CFXReverb.h"
#include "effects/reverb/editor/CFXReverbEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Grimeroom",
    .uniqueId = Core::fourCC("DGrb"),
    .createEffect = createInsertFX<EffectWithEditor<CFXReverb, Moxel::CFXReverbEditor>>,
};
