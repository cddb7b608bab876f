#pragma once

/// A left and a right channel of equal length, either owned or borrowed from someone else (a host's buffers).
struct StereoBuffer {
    enum class Ownership { Empty = -1, Borrowed = 0, Owned = 1 };

    float* left = nullptr;
    float* right = nullptr;
    int frames = 0;
    Ownership ownership = Ownership::Empty;

    StereoBuffer() = default;
    /// A borrowed view.
    StereoBuffer(float* leftChannel, float* rightChannel, int n)
        : left(leftChannel), right(rightChannel), frames(n), ownership(Ownership::Borrowed) {}
    StereoBuffer(StereoBuffer&& other) noexcept;
    StereoBuffer& operator=(StereoBuffer&& other) noexcept;
    ~StereoBuffer() {
        if (ownership == Ownership::Owned)
            release();
    }

    /// The length of one channel in bytes.
    int bytes() const { return frames * static_cast<int>(sizeof(float)); }

    /// Becomes empty, freeing the channels if they are its own.
    void release();

    /// Becomes the owner of n zeroed frames. When n < 1 or memory is short the channels are null and `frames` is 0.
    void allocate(int n);

    /// Becomes a borrowed view.
    void wrap(float* leftChannel, float* rightChannel, int n);

    /// Copies n frames to `dst`, which must hold them.
    void copyTo(StereoBuffer& dst, int n) const { dst.copyChannelsFrom(*this, n); }

    /// Copies n frames from `src`; this buffer must hold them.
    void copyChannelsFrom(const StereoBuffer& src, int n);

    /// Copies n frames from `src`. If they don't fit, an owned buffer grows (and allocates); any other copies nothing.
    void copyFrom(const StereoBuffer& src, int n);

    /// Blends towards `other` by `*factor`, which glides to `target` frame by frame. Returns the factor reached.
    float crossfadeFrom(const StereoBuffer& other, float* factor, float target, int n);

    /// Zeroes n frames. Beware: 0 means all of them.
    void clear(int n = 0);

    /// Moves a borrowed view on by n frames, leaving `frames` as it is. Other buffers don't move.
    void advance(int n) {
        if (ownership == Ownership::Borrowed && left && right) {
            left += n;
            right += n;
        }
    }

    /// Whether the first n samples of channel 0 (left) or 1 (right) exist and are all below about -110 dB.
    bool isChannelSilent(int channel, int n) const;
    bool isSilent(int n) const { return isChannelSilent(0, n) && isChannelSilent(1, n); }
};

/// Adds `src` into `dst`. When both peaks are given, each is raised to the largest magnitude in its channel of `src`.
void mixStereoWithPeaks(StereoBuffer& dst, const StereoBuffer& src, int n, float* peakLeft, float* peakRight);
