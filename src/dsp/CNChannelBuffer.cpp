/*
 * Keeps a set of equally long channels, each allocated on its own, and copies audio between them
 * and a host's arrays. Copies and clears are cut to the frames that exist here.
 */
#include "dsp/CNChannelBuffer.h"

#include "dsp/FloatBuffer.h"

#include <algorithm>

bool CNChannelBuffer::allocate(std::size_t length, std::size_t count) {
    release();
    // The vector is empty here, so each new entry starts as null. A failure halfway can therefore
    // release the whole list.
    pointers.resize(count);
    for (float*& samples : pointers) {
        samples = allocFloatBuffer(static_cast<std::int64_t>(length));
        if (!samples && length > 0) {
            release();
            return false;
        }
    }
    frameCount = length;
    return true;
}

void CNChannelBuffer::release() {
    for (float* samples : pointers)
        freeFloatBuffer(samples);
    pointers.clear();
    frameCount = 0;
}

void CNChannelBuffer::clearRange(std::size_t start, std::size_t n) {
    // Without this test the unsigned subtraction below would wrap for a start beyond the end.
    if (start < frameCount)
        for (float* samples : pointers)
            std::fill_n(samples + start, std::min(n, frameCount - start), 0.0f);
}

void Nerra::CNChannelBuffer::copyIn(const float* const* src, std::size_t srcCount, std::size_t n, std::size_t at) {
    // A host that leaves out a channel, or every channel, means silence: the last block must not play again.
    for (std::size_t i = 0; i < std::min(channelCount(), srcCount); ++i)
        if (src && src[i])
            std::copy_n(src[i] + at, std::min(n, frames()), channel(i));
        else
            std::fill_n(channel(i), std::min(n, frames()), 0.0f);
}

// The offset `at` applies to the host's side only; this buffer is read from its first frame.
void Nerra::CNChannelBuffer::copyOut(float* const* dst, std::size_t dstCount, std::size_t n, std::size_t at) const {
    for (std::size_t i = 0; i < std::min(channelCount(), dstCount); ++i)
        if (dst[i])
            std::copy_n(channel(i), std::min(n, frames()), dst[i] + at);
}
