/*
 * Defines the bitcrusher product by pairing processor and editor in one effect type; createEffect
 * stores the factory function without calling it.
 */
#include "framework/Deliverable.h"

#include "effects/distortion/CFXBitcrusher.h"
#include "effects/distortion/editor/CFXBitcrusherEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Bitcrusher",
    .uniqueId = Core::fourCC("Dbit"),
    .createEffect = createInsertFX<EffectWithEditor<CFXBitcrusher, Moxel::CFXBitcrusherEditor>>,
};
