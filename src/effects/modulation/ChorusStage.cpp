#include "effects/modulation/ChorusStage.h"

#include "CORE/Format.h"

#include <cstdio>
#include <utility>

void ChorusStage::reset() {
    left.line.clear();
    right.line.clear();
    lfo.restart();
    delay.jumpToTarget();
    hasReportedClipping = false;
}

void ChorusStage::addTo(StereoBuffer& sum, const StereoBuffer& input, int frames) {
    for (int i = 0; i < frames; ++i) {
        auto sweep = static_cast<float>(lfo.nextSine());
        if (std::abs(sweep) > 1.0f) [[unlikely]]
            sweep = clipSweep(sweep);
        const float base = delay.next();
        const float stretch = static_cast<float>((sweep + 1.0) * 0.5 * depth.next()) * base;
        sum.left[i] += left.step(input.left[i], base, stretch);
        sum.right[i] += right.step(input.right[i], base, stretch);
    }
}

float ChorusStage::clipSweep(float sweep) {
    // After hours the sine may have grown a hair beyond 1. Said only once: audio must not keep waiting for a console.
    if (!std::exchange(hasReportedClipping, true)) {
        char text[64];
        Core::formatTo(text, "LFO before cut %f\n", sweep);
        std::fputs(text, stderr);
    }
    return std::copysign(1.0f, sweep);
}
