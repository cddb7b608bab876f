/*
 * Defines the compressor product from its processor and editor, and declares a side-chain input
 * for the key signal to arrive on.
 */
#include "framework/Deliverable.h"

#include "effects/dynamics/CFXCompressor.h"
#include "effects/dynamics/editor/CFXCompressorEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Compressor",
    .uniqueId = Core::fourCC("Dcmp"),
    .createEffect = createInsertFX<EffectWithEditor<CFXCompressor, Moxel::CFXCompressorEditor>>,
    .hasSideChainInput = true,
};
