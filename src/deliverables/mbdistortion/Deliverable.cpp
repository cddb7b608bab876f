/*
 * Defines the multiband distortion product: one effect type made of processor and editor, reached
 * through the stored factory function.
 */
#include "framework/Deliverable.h"

#include "effects/distortion/CFXMBDistortion.h"
#include "effects/distortion/editor/CFXMBDistortionEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX MB Distortion",
    .uniqueId = Core::fourCC("Dmds"),
    .createEffect = createInsertFX<EffectWithEditor<CFXMBDistortion, Moxel::CFXMBDistortionEditor>>,
};
