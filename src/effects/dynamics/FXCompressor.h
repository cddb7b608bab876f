#pragma once

#include "dsp/CSimpleStereoDelay.h"
#include "dsp/PeakWindow.h"

#include <atomic>
#include <vector>

/// A stereo-linked peak compressor with a hard knee and a look-ahead. Levels are linear. [audio] unless tagged.
class FXCompressor {
public:
    enum Parameter {
        kThreshold = 0,
        kRatio = 1,        ///< see kInfiniteRatio
        kAttackTime = 2,   ///< milliseconds for 99 % of a step
        kReleaseTime = 3,  ///< likewise
        kMix = 6,          ///< from 0, dry, to 1
    };

    /// The top of the ratio's range stands for limiting.
    static constexpr float kInfiniteRatio = 10.0f;

    FXCompressor();

    /// [main] The look-ahead keeps its length in samples.
    void setSampleRate(float rate);
    /// [main] Both allocate and reset.
    void setLookAhead(int frames);
    void setBlockSize(int frames);

    /// The compressed signal then fades in, at the pace of the release.
    void reset();

    /// Threshold, ratio and mix glide.
    void setParameter(int kind, float value);
    /// Makes up for the loudness that threshold and ratio take away.
    void setAutoGain(bool on);
    /// The release grows with the gain reduction.
    void setAutoRelease(bool on) { autoRelease = on; }
    void setSideChain(bool on) { sideChain = on; }
    bool usesSideChain() const { return sideChain; }

    /// Compresses `left` and `right` in place, and mixes them with the dry pair, which it delays in place. At most as
    /// many frames as the block size.
    void process(float* left, float* right, const float* sideLeft, const float* sideRight, float* dryLeft,
                 float* dryRight, int frames);

    /// [any] The gain of the last sample, without the make-up.
    float getLastGain() const { return lastGain.load(std::memory_order_relaxed); }

private:
    struct Glide {
        float current;
        float target = current;

        /// Jumps to the target, if that is near enough.
        bool arrive(float tolerance);
        void step();
    };

    float coefficientFor(float milliseconds) const;
    void updateCoefficients();
    void updateCurve();
    bool settle();
    void glide();
    void compress(StereoBuffer& audio, const StereoBuffer& dry);
    void followAutoRelease(float currentGain);

    float sampleRate = 44100.0f;
    Glide threshold{1.0f};
    Glide slope{2.0f};  // 1 / ratio
    Glide mix{0.0f};
    float attackMs = 5.0f;
    float releaseMs = 50.0f;
    bool autoGain = true;
    bool autoRelease = false;
    bool sideChain = false;

    float kneeFactor = 1.0f;  // threshold ^ (1 - slope)
    float makeUpGain = 1.0f;
    float attackCoefficient = 0.0f;
    float releaseCoefficient = 0.0f;
    float autoReleaseFall = 0.0f;

    PeakWindow window;
    std::vector<float> peaks;  // the detector's output for each frame of the block
    DSP::DELAY::CSimpleStereoDelay mainDelay;
    DSP::DELAY::CSimpleStereoDelay dryDelay;
    float envelope = 0.0f;
    float gain = 0.0f;
    float autoReleaseMs = 0.0f;
    std::atomic<float> lastGain{1.0f};
};
