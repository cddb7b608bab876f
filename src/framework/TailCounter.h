#pragma once

#include "dsp/StereoBuffer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

/// [audio] Counts an effect's silent output frames, to tell when its tail is over. The count never overflows.
class TailCounter {
public:
    static constexpr float kSilence = 1e-10f;

    explicit TailCounter(int lengthInFrames) : length(lengthInFrames) {}

    void setLength(int frames) { length = frames; }
    int getLength() const { return length; }
    int getSilentCount() const { return silentCount; }

    bool isActive() const { return silentCount < length; }
    void restart() { silentCount = 0; }
    void end() { silentCount = length; }

    void addSilence(int frames) {
        silentCount = static_cast<int>(std::min<int64_t>(int64_t{silentCount} + frames, kLargestCount));
    }

    /// Counts a block that is silent throughout; any sound in it restarts the tail at its end.
    void countWholeBlock(const StereoBuffer& output, int frames);

    /// Counts frame by frame: the silence behind the last sound counts too.
    void countFrames(const StereoBuffer& output, int frames);

private:
    static constexpr int kLargestCount = std::numeric_limits<int>::max();

    int length;
    int silentCount = 0;
};
