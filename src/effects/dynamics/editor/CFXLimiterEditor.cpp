/*
 * Builds the limiter's view from its layout table and adds a reduction meter with a 12 dB range;
 * updateMeters passes it the limiter's current gain factor.
 */
#include "effects/dynamics/editor/CFXLimiterEditor.h"

#include "effects/dynamics/editor/LimiterLayout.h"

namespace Moxel {
namespace {

constexpr float kReductionRangeDb = 12.0f;

}  // namespace

CFXLimiterEditor::CFXLimiterEditor(CFXLimiter* effect) : MeteredEditor(effect, "CFXLimiterEditor"), limiter(effect) {
    addControls(LimiterLayout::kItems);
    reductionMeter = addReductionMeter(LimiterLayout::kReductionMeter, kReductionRangeDb);
}

void CFXLimiterEditor::updateMeters() {
    reductionMeter->setLevels(std::array{limiter->getCurrentGain()});
}

}  // namespace Moxel
