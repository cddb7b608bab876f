/*
 * Turns raw meter readings into a smoothed value and a bar with a held peak, timed by a
 * millisecond clock.
 */
#include "editor/MeterBallistics.h"

#include "gui/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Moxel {
namespace {

constexpr float kApproachFactor = 0.3f;
constexpr float kSnapDistance = 0.0001f;
constexpr uint32_t kPeakHoldMs = 1000;
constexpr float kPeakFallRangesPerMs = 0.0005f;
constexpr float kLargestReading = 1e6f;

}  // namespace

float MeterBallistics::smooth(float reading, Jump jump) {
    reading = reading > 0.0f ? std::min(reading, kLargestReading) : 0.0f;  // what is not finite must not stick
    // In the jump direction the reading is taken whole; the other way covers 30% of the gap per
    // call, so with Up a drop from 1 to 0 gives 0.7, then 0.49.
    smoothed = (reading > smoothed) == (jump == Jump::Up) ? reading : smoothed + (reading - smoothed) * kApproachFactor;
    if (std::abs(reading - smoothed) < kSnapDistance)
        smoothed = reading;
    return smoothed;
}

bool MeterBallistics::setLevel(float decibels, float range) {
    const uint32_t now = getTickCountMs();
    const float decay = updateTime ? static_cast<float>(now - *updateTime) * kPeakFallRangesPerMs * range : 1.0f;
    updateTime = now;

    const std::pair before{level, peak};
    level = decibels;
    if (level >= peak) {
        peak = level;
        peakTime = now;
    } else if (now - peakTime > kPeakHoldMs) {
        // After the hold, 20 ms at a range of 60 take 0.6 off the peak.
        peak = std::max(peak - decay, 0.0f);
    }
    return before != std::pair{level, peak};
}

}  // namespace Moxel
