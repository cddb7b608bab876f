#pragma once

#include "dsp/FloatRingBuffer.h"

// Delays by a fractional number of samples, held to 0 .. length - 1. The true delay is one sample more.
// Input and output may be the same buffer.

/// Runs a block through a line that the caller holds: length + 2 floats and a write index that starts at 0.
void interpolatedDelayProcess(const float* in, float* out, float delay, float* storage, int length, int* writeIndex,
                              int n);

class InterpolatedMonoDelay {
public:
    explicit InterpolatedMonoDelay(int length) : ring(length) {}

    void process(const float* in, float* out, float delay, int n) {
        interpolatedDelayProcess(in, out, delay, ring.data.data(), ring.size, &ring.position, n);
    }

    /// Zeroes the line and restarts it.
    void clear() { ring.clear(); }

    /// Zeroes those samples only.
    void clearWhere(bool (*isUnwanted)(float)) { std::ranges::replace_if(ring.data, isUnwanted, 0.0f); }

private:
    FloatRingBuffer ring;
};

class InterpolatedStereoDelay {
public:
    explicit InterpolatedStereoDelay(int length) : left(length), right(length) {}

    void process(const float* inL, const float* inR, float* outL, float* outR, float delayL, float delayR, int n) {
        left.process(inL, outL, delayL, n);
        right.process(inR, outR, delayR, n);
    }

    void clear() {
        left.clear();
        right.clear();
    }

    void clearWhere(bool (*isUnwanted)(float)) {
        left.clearWhere(isUnwanted);
        right.clearWhere(isUnwanted);
    }

private:
    InterpolatedMonoDelay left;
    InterpolatedMonoDelay right;
};
