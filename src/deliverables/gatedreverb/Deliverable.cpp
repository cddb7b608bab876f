/*
 * Defines the gated reverb product, with the factory for its combined processor and editor kept as
 * a function.
 */
#include "framework/Deliverable.h"

#include "effects/reverb/CFXGatedReverb.h"
#include "effects/reverb/editor/CFXGatedReverbEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Gated Reverb",
    .uniqueId = Core::fourCC("Dgrv"),
    .createEffect = createInsertFX<EffectWithEditor<CFXGatedReverb, Moxel::CFXGatedReverbEditor>>,
};
