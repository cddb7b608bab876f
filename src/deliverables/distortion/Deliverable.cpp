/*
 * Joins the distortion processor and editor into one effect type and publishes its factory with a
 * name and id.
 */
#include "framework/Deliverable.h"

#include "effects/distortion/CFXDistortion.h"
#include "effects/distortion/editor/CFXDistortionEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Distortion",
    .uniqueId = Core::fourCC("Ddst"),
    .createEffect = createInsertFX<EffectWithEditor<CFXDistortion, Moxel::CFXDistortionEditor>>,
};
