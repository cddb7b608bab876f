#pragma once

#include "dsp/StereoBuffer.h"

#include <vector>

/// [audio] Delays a stereo signal by whole frames, through a ring that is as long as the delay.
class PreDelayLine {
public:
    explicit PreDelayLine(int longestDelay) : left(longestDelay), right(longestDelay) {}

    void process(const StereoBuffer& in, StereoBuffer& out, int frames, int delay);
    void clear();

private:
    void clearFrom(int start);

    std::vector<float> left;
    std::vector<float> right;
    int index = 0;
    int length = 0;
};
