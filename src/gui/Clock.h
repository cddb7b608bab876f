#pragma once

#include <cstdint>

namespace Moxel {

/// [any] Milliseconds since the system started; wraps after 49 days. The toolkit's only clock.
std::uint32_t getTickCountMs();

/// Progress (0..1) of a fade since `lastTick`, which becomes the current tick. `duration` is in units of 60 ms.
float elapsedFraction(std::int32_t& lastTick, float duration);

}  // namespace Moxel
