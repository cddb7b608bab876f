/*
 * Defines the phaser product, giving its name, its id and the factory for the processor with its
 * editor.
 */
#include "framework/Deliverable.h"

#include "effects/modulation/CFXPhaser.h"
#include "effects/modulation/editor/CFXPhaserEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Phaser",
    .uniqueId = Core::fourCC("Dpsr"),
    .createEffect = createInsertFX<EffectWithEditor<CFXPhaser, Moxel::CFXPhaserEditor>>,
};
