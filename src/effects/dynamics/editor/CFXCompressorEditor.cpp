/*
 * Builds the compressor's window and feeds its meters. The constructor adds the controls of the
 * layout table first, then those that need extra wiring, and keeps pointers to the three that
 * change with the sound. updateMeters reads the gain and the peaks from the processor and hands
 * them to these.
 */
#include "effects/dynamics/editor/CFXCompressorEditor.h"

#include "editor/Geometry.h"
#include "effects/dynamics/editor/CMySlider.h"
#include "effects/dynamics/editor/CRatioDisplay.h"
#include "effects/dynamics/editor/CompressorLayout.h"

namespace Moxel {
namespace {

using namespace CompressorLayout;

constexpr float kReductionRangeDb = 24.0f;

/// A gain above this shows as no reduction: the smoothed gain never quite gets back to 1.
constexpr float kIdleGain = 0.999f;

}  // namespace

CFXCompressorEditor::CFXCompressorEditor(CFXCompressor* effect)
    : MeteredEditor(effect, "CFXCompressorEditor"), compressor(effect) {
    addControls(kItems);
    addNew<CRatioDisplay>(toRect(kTransferCurve.rect), getParameter(kRatio), getParameter(kThreshold));
    clipLed = addNew<Moxel_ClipLED>(toRect(kClipLed.rect), getBitmap(kClipLamp.name));
    reductionMeter = addReductionMeter(kReductionMeter, kReductionRangeDb);
    inputMeter = addInputMeter();
    // The slider is created after the meter, which then gets it as its linked view.
    inputMeter->setLinkedView(addThresholdSlider());
}

Moxel_SimpleLED_VU2* CFXCompressorEditor::addInputMeter() {
    const LedRow& leds = kThresholdLeds;
    return addNew<Moxel_SimpleLED_VU2>(toRect(kInputMeterRect), 2, Moxel_SimpleLED_VU2::Orientation::FromLeft,
                                       leds.pitch, leds.leftMargin, leds.rightMargin, getBitmap(leds.name));
}

CView* CFXCompressorEditor::addThresholdSlider() {
    CMySlider::CInfo info;
    info.size = toRect(kThresholdRect);
    // The area that reacts to the mouse is set apart from the drawn one.
    info.mouseRect = toRect(kThresholdMouseRect);
    info.parameter = getParameter(kThreshold);
    info.handle = getBitmap(kSliderHandle.name);
    info.startOffset = kThresholdTravelStart;
    info.endOffset = kThresholdTravelEnd;
    return addNew<CMySlider>(info);
}

bool CFXCompressorEditor::attached(CView* container) {
    compressor->getInputPeaks();  // drops those from while the window was closed
    return MeteredEditor::attached(container);
}

void CFXCompressorEditor::updateMeters() {
    // This gain leaves out the make-up, so the meter shows the reduction alone.
    const float gain = compressor->getLastGain();
    reductionMeter->setLevels(std::array{gain > kIdleGain ? 1.0f : gain});

    // Reading the peaks also empties the mailbox, so they are taken once and shared by the lamp
    // and the meter. A second call could return zeros.
    const auto peaks = compressor->getInputPeaks();
    clipLed->update(peaks[0], peaks[1]);
    inputMeter->setLevels(peaks);
}

}  // namespace Moxel
