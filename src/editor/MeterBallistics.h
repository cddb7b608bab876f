#pragma once

#include <cstdint>
#include <optional>

namespace Moxel {

/// [gui] How one bar of an LED meter moves: its readings are smoothed, and its peak is held for a second.
class MeterBallistics {
public:
    /// The direction in which a reading is taken at once.
    enum class Jump { Up, Down };

    explicit MeterBallistics(float restingReading = 0.0f) : smoothed(restingReading) {}

    /// Takes a linear reading and answers the one to show.
    float smooth(float reading, Jump jump);

    /// Moves the bar. The peak falls by half the range in a second. True when there is something new to draw.
    bool setLevel(float decibels, float range);

    /// In decibels from the dark end.
    float getLevel() const { return level; }
    float getPeak() const { return peak; }

private:
    float smoothed;
    float level = 0.0f;
    float peak = 0.0f;
    uint32_t peakTime = 0;
    std::optional<uint32_t> updateTime;
};

}  // namespace Moxel
