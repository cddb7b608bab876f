/*
 * Turns the triangle's value into the all-pass coefficient and clears or moves a channel's sweep.
 * The coefficient is recomputed on each twentieth tick and held in between, so after clear it
 * stays 0 until then.
 */
#include "effects/modulation/PhaserChannel.h"

#include "effects/modulation/SweepSettings.h"

#include <algorithm>

float PhaserSettings::coefficientAt(float sweep) const {
    constexpr float kDepthSteps = 255.0f;  // at depth 0, one of them is left
    const float swing = static_cast<float>((sweep * offsetScale + offsetAdd) * 0.9);
    const float curve = (fastmath::exp((swing + 1.0f) * 0.5f) - 1.0f) / (std::numbers::e_v<float> - 1.0f) / kDepthSteps;
    const float steps = std::clamp(depth * kDepthSteps, 1.0f, kDepthSteps);
    // At depth 1 the default window and offsets give about 0.88 for a sweep of -1 and 0.16 for +1.
    return windowMin + (windowMax - windowMin) * (1.0f - steps * curve);
}

void PhaserChannel::clear() {
    state.fill(0.0f);
    updateCounter = 0;
    coefficient = lastOutput = 0.0f;
    lfo.restart();
}

void PhaserChannel::setPhase(float angle) {
    lfo.setPhase(radiansToCycles(angle));
    if (angle == 0.0f)
        lfo.restart();
}
