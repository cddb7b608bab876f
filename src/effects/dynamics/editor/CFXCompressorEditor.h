#pragma once

#include "effects/dynamics/editor/MeteredEditor.h"
#include "effects/dynamics/editor/Moxel_ClipLED.h"

class CFXCompressor;

namespace Moxel {

/// [gui] The view of YOX Compressor: knobs and switches, the transfer curve, and the threshold slider over its meters.
class CFXCompressorEditor final : public MeteredEditor {
public:
    explicit CFXCompressorEditor(CFXCompressor* effect);

    bool attached(CView* container) override;
    CView* newCopy() const override { return new CFXCompressorEditor(*this); }

private:
    Moxel_SimpleLED_VU2* addInputMeter();
    CView* addThresholdSlider();
    void updateMeters() override;

    CFXCompressor* compressor;
    SharedPointer<Moxel_ClipLED> clipLed;
    SharedPointer<Moxel_SimpleLED_VU2> reductionMeter;
    SharedPointer<Moxel_SimpleLED_VU2> inputMeter;
};

}  // namespace Moxel
