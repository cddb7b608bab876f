/*
 * Defines the impulse product by name and id, with a factory that joins the convolution processor
 * to its editor.
 */
#include "framework/Deliverable.h"

#include "effects/impulse/CFXImpulse.h"
#include "effects/impulse/editor/CFXImpulseEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Impulse",
    .uniqueId = Core::fourCC("Dimp"),
    .createEffect = createInsertFX<EffectWithEditor<CFXImpulse, Moxel::CFXImpulseEditor>>,
};
