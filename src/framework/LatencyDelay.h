#pragma once

#include <vector>

/// [audio] A plain stereo delay that stands in for a stage which is switched off, so that the latency stays.
class LatencyDelay {
public:
    explicit LatencyDelay(int capacity) { reserve(capacity); }

    /// [main] Never shrinks.
    void reserve(int capacity);

    /// [main] At most the capacity.
    void setLength(int frames);
    int getLength() const { return length; }

    /// Input and output may be the same buffers.
    void process(const float* inLeft, const float* inRight, float* outLeft, float* outRight, int frames);

    /// Only keeps the history current, for a seamless switch to `process`.
    void write(const float* inLeft, const float* inRight, int frames);

    /// Silences the stored samples that cannot be music.
    void clearRunaways();

private:
    template <class Step>
    void forEachRun(int frames, Step step);

    std::vector<float> left;
    std::vector<float> right;
    int length = 0;
    int position = 0;
};
