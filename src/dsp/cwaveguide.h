#pragma once

#include <algorithm>
#include <vector>

namespace DSP::DELAY {

/// A circular line of samples, all zero at first. Its users read it as they see fit, through `start()`.
class cwaveguide {
public:
    /// The length is at least 1.
    explicit cwaveguide(int samples) : lineLength(std::max(samples, 1)), storage(lineLength + 2 * kGuardSamples) {}

    /// The `length()` samples of the line, with a guard zone of zeros on either side.
    float* start() { return storage.data() + kGuardSamples; }
    const float* start() const { return storage.data() + kGuardSamples; }
    int length() const { return lineLength; }

    /// Where the next sample goes: 0 .. length - 1.
    int position() const { return writeIndex; }

    /// Stores a sample and moves on.
    void write(float sample) {
        start()[writeIndex] = sample;
        writeIndex = writeIndex + 1 < lineLength ? writeIndex + 1 : 0;
    }

    /// Zeroes the line and restarts it.
    void clear() {
        std::fill(storage.begin(), storage.end(), 0.0f);
        writeIndex = 0;
    }

private:
    static constexpr std::size_t kGuardSamples = 100;

    int lineLength;
    int writeIndex = 0;
    std::vector<float> storage;
};

}  // namespace DSP::DELAY
