#pragma once

#include <cstdint>

namespace Moxel {

/// [gui] The progress of an animation, read from the clock.
class Moxel_Animation {
public:
    void start();
    /// 0..1
    float getProgress();
    /// As of the last `getProgress` or `start`. A loop never finishes.
    bool isFinished() const { return !loop && elapsedMs() > duration; }

    bool loop = false;
    int duration = 100;  ///< milliseconds

private:
    std::int64_t elapsedMs() const { return currentTick - startTick; }

    std::uint32_t currentTick = 0;
    std::uint32_t startTick = 0;
};

}  // namespace Moxel
