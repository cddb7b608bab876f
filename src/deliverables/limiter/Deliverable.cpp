/*
 * Defines the limiter product and turns the output limiter stage off, as the effect itself already
 * limits its output.
 */
#include "framework/Deliverable.h"

#include "effects/dynamics/CFXLimiter.h"
#include "effects/dynamics/editor/CFXLimiterEditor.h"
#include "framework/EffectFactory.h"

constinit const Deliverable kDeliverable{
    .name = "YOX Limiter",
    .uniqueId = Core::fourCC("Dlmt"),
    .createEffect = createInsertFX<EffectWithEditor<CFXLimiter, Moxel::CFXLimiterEditor>>,
    .hasOutputLimiterStage = false,
};
