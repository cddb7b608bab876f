/*
 * Manages the memory of a channel pair and runs copy, crossfade, silence and mix loops over it.
 * `ownership` decides whether `release` frees the channels or just forgets them, and `allocate`,
 * `wrap` and move assignment all release the old channels first.
 */
#include "dsp/StereoBuffer.h"

#include "dsp/FloatBuffer.h"
#include "dsp/Smoothing.h"
#include "platform/ipp/Vector.h"

#include <algorithm>
#include <utility>

StereoBuffer::StereoBuffer(StereoBuffer&& other) noexcept {
    *this = std::move(other);
}

StereoBuffer& StereoBuffer::operator=(StereoBuffer&& other) noexcept {
    // Without this test a self-move would release the channels before taking them over.
    if (this != &other) {
        wrap(other.left, other.right, other.frames);
        // `wrap` has just marked this buffer as borrowed. Taking over the real ownership leaves
        // the source Empty, so its `release` clears the pointers without freeing channels that now
        // belong here.
        ownership = std::exchange(other.ownership, Ownership::Empty);
        other.release();
    }
    return *this;
}

void StereoBuffer::release() {
    if (ownership == Ownership::Owned) {
        freeFloatBuffer(left);
        freeFloatBuffer(right);
    }
    left = right = nullptr;
    frames = 0;
    ownership = Ownership::Empty;
}

void StereoBuffer::allocate(int n) {
    release();
    // Set before the memory is known to be there: after a failure the buffer is still Owned, so a
    // later `copyFrom` may try to grow it again.
    ownership = Ownership::Owned;
    // Both channels stay in smart pointers until both exist, so if one allocation fails the other
    // is freed.
    FloatBufferPtr newLeft{allocFloatBuffer(n)};
    FloatBufferPtr newRight{allocFloatBuffer(n)};
    if (newLeft && newRight) {
        left = newLeft.release();
        right = newRight.release();
        frames = n;
    }
}

void StereoBuffer::wrap(float* leftChannel, float* rightChannel, int n) {
    release();
    left = leftChannel;
    right = rightChannel;
    frames = n;
    ownership = Ownership::Borrowed;
}

void StereoBuffer::copyChannelsFrom(const StereoBuffer& src, int n) {
    ippsCopy_32f(src.left, left, n);
    ippsCopy_32f(src.right, right, n);
}

void StereoBuffer::copyFrom(const StereoBuffer& src, int n) {
    // Growing discards the old contents. If it fails, `frames` is 0 and the next test skips the
    // copy.
    if (n > frames && ownership == Ownership::Owned)
        allocate(n);
    if (n <= frames)
        copyChannelsFrom(src, n);
}

float StereoBuffer::crossfadeFrom(const StereoBuffer& other, float* factor, float target, int n) {
    constexpr double kDenormalGuard = 1e-24;
    float share = *factor;
    for (int i = 0; i < n; ++i) {
        // The factor moves before it is used: from 0 towards 1 the first frame is blended by
        // 0.005, the second by 0.009975.
        share = rampStep(share, target, kDenormalGuard);
        left[i] += (other.left[i] - left[i]) * share;
        right[i] += (other.right[i] - right[i]) * share;
    }
    return *factor = share;
}

void StereoBuffer::clear(int n) {
    for (float* channel : {left, right})
        if (channel)
            clearFloatBuffer(channel, n == 0 ? frames : n);
}

bool StereoBuffer::isChannelSilent(int channel, int n) const {
    constexpr double kSilentSquare = 1e-11;
    const float* samples = channel == 0 ? left : channel == 1 ? right : nullptr;
    // A negative n counts as an empty range, which is silent if the channel exists. A NaN fails
    // the comparison and so counts as sound.
    return samples && n <= frames &&
           std::all_of(samples, samples + std::max(n, 0), [](float x) { return x * x <= kSilentSquare; });
}

void mixStereoWithPeaks(StereoBuffer& dst, const StereoBuffer& src, int n, float* peakLeft, float* peakRight) {
    if (peakLeft && peakRight) {
        *peakLeft = std::max(*peakLeft, peakMagnitudeOfFloatBuffer(src.left, n));
        *peakRight = std::max(*peakRight, peakMagnitudeOfFloatBuffer(src.right, n));
    }
    addFloatBuffer(dst.left, src.left, n);
    addFloatBuffer(dst.right, src.right, n);
}
