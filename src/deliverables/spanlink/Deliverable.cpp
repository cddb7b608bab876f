/*
 * Defines the stereo matrix product, whose name differs from its folder's, and stores the factory
 * for processor and editor.
 */
#include "framework/Deliverable.h"

#include "effects/reverb/CFXStereoMatrix.h"
#include "effects/reverb/editor/CFXStereoMatrixEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Stereo Matrix",
    .uniqueId = Core::fourCC("Dslk"),
    .createEffect = createInsertFX<EffectWithEditor<CFXStereoMatrix, Moxel::CFXStereoMatrixEditor>>,
};
