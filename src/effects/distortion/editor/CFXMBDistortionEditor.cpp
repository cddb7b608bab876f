/*
 * Assembles the view from the layout: the band display over both splits and the three gains, then
 * the tabled controls, then a solo and mute control per band.
 */
#include "effects/distortion/editor/CFXMBDistortionEditor.h"

#include "editor/Geometry.h"
#include "effects/distortion/editor/CMBDisplay.h"
#include "effects/distortion/editor/CSoloMuteControl.h"
#include "effects/distortion/editor/MBDistortionLayout.h"

namespace Moxel {

CFXMBDistortionEditor::CFXMBDistortionEditor(CInsertFX* effect) : CFXGenericEditor(effect, "CFXMBDistortionEditor") {
    using namespace MBDistortionLayout;
    addNew<CMBDisplay>(toRect(kBandDisplayRect), getParameter(kLowerSplit), getParameter(kUpperSplit),
                       std::array{getParameter(kGainLow), getParameter(kGainMid), getParameter(kGainHigh)});
    addControls(kItems);
    // Adding the band to the low band's row relies on the order low, mid, high in the parameter
    // table: band 2 gives kSoloLow + 2, which is kSoloHigh.
    for (int band = 0; band < CFXMBDistortion::kBandCount; ++band)
        addNew<CSoloMuteControl>(toRect(kSoloMuteRects[band]), getBitmap(kSoloButton.name), getBitmap(kMuteButton.name),
                                 getParameter(kSoloLow + band), getParameter(kMuteLow + band));
}

}  // namespace Moxel
