#pragma once

#include <algorithm>
#include <vector>

/// One sample through a fractional delay: reads by linear interpolation, then writes `x`. The true delay is one sample
/// more than `delay`, which is held to 0 .. length - 1.
///
/// `storage` has length + 2 floats. The ring proper is 1 .. length, and element 0 mirrors its last element so that a
/// read can interpolate across the seam. `writeIndex` starts at 0.
inline float interpolatedDelayStep(float x, float delay, float* storage, int length, int& writeIndex) {
    const float held = delay > 0.0f ? std::min(delay, static_cast<float>(length - 1)) : 0.0f;
    float position = static_cast<float>(writeIndex) - held;
    if (position < 1.0f)
        position += static_cast<float>(length);
    const int k = static_cast<int>(position);
    const float y = storage[k - 1] + (position - static_cast<float>(k)) * (storage[k] - storage[k - 1]);

    storage[writeIndex] = x;
    if (++writeIndex > length) {
        storage[0] = x;
        writeIndex = 1;
    }
    return y;
}

/// A ring of `size` floats with two guard elements. Owners use `readThenWrite`, or index and advance it themselves.
struct FloatRingBuffer {
    std::vector<float> data;  ///< size + 2 floats
    int size;
    int position = 0;

    /// The size is at least 1.
    explicit FloatRingBuffer(int ringSize) : size(std::max(ringSize, 1)) { data.resize(size + std::size_t{2}); }

    void clear() {
        std::fill(data.begin(), data.end(), 0.0f);
        position = 0;
    }

    /// Returns the value stored `delay` + 1 samples ago, then stores `x`; see `interpolatedDelayStep`.
    float readThenWrite(float delay, float x) { return interpolatedDelayStep(x, delay, data.data(), size, position); }
};
