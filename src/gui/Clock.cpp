/*
 * Measures fades by the time between calls: each call restarts the interval.
 */
#include "gui/Clock.h"

#include <algorithm>

namespace Moxel {

float elapsedFraction(std::int32_t& lastTick, float duration) {
    constexpr float kMsPerUnit = 60.0f;
    const std::uint32_t now = getTickCountMs();
    // Unsigned subtraction survives the wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    const auto elapsedMs = static_cast<std::int32_t>(now - static_cast<std::uint32_t>(lastTick));
    lastTick = static_cast<std::int32_t>(now);
    return elapsedMs > 0 ? std::clamp(static_cast<float>(elapsedMs) / (kMsPerUnit * duration), 0.0f, 1.0f) : 0.0f;
}

}  // namespace Moxel
