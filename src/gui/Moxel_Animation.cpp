/*
 * Derives progress from two stored ticks, which `start` makes equal and `getProgress` moves apart.
 */
#include "gui/Moxel_Animation.h"

#include "gui/Clock.h"

#include <algorithm>

namespace Moxel {

void Moxel_Animation::start() {
    startTick = currentTick = getTickCountMs();
}

float Moxel_Animation::getProgress() {
    currentTick = getTickCountMs();
    if (duration <= 0)
        return 1.0f;
    // At 250 ms of 100, a loop is at 0.5, otherwise 1.
    const std::int64_t position = loop ? elapsedMs() % duration : std::min<std::int64_t>(elapsedMs(), duration);
    return static_cast<float>(position) / static_cast<float>(duration);
}

}  // namespace Moxel
