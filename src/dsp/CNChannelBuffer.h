#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

/// Owns any number of aligned channels of equal length.
class CNChannelBuffer {
public:
    CNChannelBuffer() = default;
    CNChannelBuffer(const CNChannelBuffer&) = delete;
    CNChannelBuffer& operator=(const CNChannelBuffer&) = delete;
    virtual ~CNChannelBuffer() { release(); }

    /// Replaces the content by `count` zeroed channels of `length` frames. False, and empty, when memory is short.
    bool allocate(std::size_t length, std::size_t count);

    /// Frees the channels; the object stays usable.
    void release();

    /// Zeroes every channel: all of it, its first n frames, or n frames from `start`. Ranges are cut to fit.
    void clear() { clearRange(0, frameCount); }
    void clear(std::size_t n) { clearRange(0, n); }
    void clearRange(std::size_t start, std::size_t n);

    float** channels() { return pointers.data(); }
    float* channel(std::size_t index) { return pointers[index]; }
    const float* channel(std::size_t index) const { return pointers[index]; }
    std::size_t channelCount() const { return pointers.size(); }
    std::size_t frames() const { return frameCount; }

private:
    std::vector<float*> pointers;
    std::size_t frameCount = 0;
};

namespace Nerra {

/// A channel buffer for handing audio over: to and from a host's channel arrays, or between two threads.
class CNChannelBuffer : public ::CNChannelBuffer {
public:
    /// Copy n frames (at most `frames()`) of the channels that both sides have, from or to frame `at` of the other
    /// side. A null channel, or a null `src`, is copied as silence.
    void copyIn(const float* const* src, std::size_t srcCount, std::size_t n, std::size_t at = 0);
    void copyOut(float* const* dst, std::size_t dstCount, std::size_t n, std::size_t at = 0) const;

    /// [any] Takes the buffer's lock if it is free; never waits. Not recursive.
    bool tryLock() { return !locked.test_and_set(std::memory_order_acquire); }

    /// [any] Only after a successful `tryLock`.
    void unlock() { locked.clear(std::memory_order_release); }

private:
    std::atomic_flag locked;
};

}  // namespace Nerra
