#pragma once

#include <cstddef>
#include <vector>

namespace Host {

using Samples = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
    Stereo() = default;
    /// Silence.
    explicit Stereo(size_t frames) : left(frames), right(frames) {}
    /// The same samples on both sides.
    Stereo(const Samples& mono) : left(mono), right(mono) {}
    Stereo(Samples leftSamples, Samples rightSamples) : left(std::move(leftSamples)), right(std::move(rightSamples)) {}

    size_t size() const { return left.size(); }

    /// Cuts, or adds silence.
    void resize(size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }

    bool operator==(const Stereo&) const = default;

    Samples left;
    Samples right;
};

}  // namespace Host
