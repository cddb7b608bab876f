#pragma once

#include "dsp/CSimpleStereoDelay.h"
#include "dsp/PeakWindow.h"

#include <atomic>
#include <vector>

/// A look-ahead peak limiter at full scale, with a soft clip behind it for whatever the gain did not catch.
/// [audio] unless tagged.
class FXLimiter {
public:
    enum Parameter {
        kReleaseTime = 3,  ///< milliseconds
        kOutputGain = 4,   ///< a linear factor
        kBypass = 5,       ///< from 0.5 up, audio is only delayed
    };

    /// A release of this or less follows the gain reduction.
    static constexpr float kAutoReleaseMs = 1.0f;

    /// Every plug-in announces this much latency.
    static constexpr float kOutputStageLookAheadMs = 2.0f;

    FXLimiter();

    /// [main] The delay keeps its duration: its length is that of the look-ahead scaled from the rate at which it
    /// was set, rounded down, however many changes of rate came in between. The peak window keeps its length.
    void setSampleRate(float rate);
    /// [main]
    void setLookAhead(float milliseconds);
    void setBlockSize(int frames);

    void setParameter(int id, float value);
    void reset();

    /// In place.
    void process(float* left, float* right, int frames);

    /// The latency, in samples.
    int getLookAheadLength() const { return delay.getDelayLength(); }

    /// [any] The factor applied to the last sample.
    float getCurrentGain() const { return currentGain.load(std::memory_order_relaxed); }

private:
    class OutputStage;

    void updateCoefficients();
    void rememberMagnitudes(const StereoBuffer& audio);
    void detectPeaks(const StereoBuffer& audio);
    void applyGain(StereoBuffer& audio);
    float nextAutoRelease(float gain) const;
    void followAutoRelease(float gain);

    /// Whether the block would leave everything as it is: silence, after the limiter has come to rest.
    bool isAtRest(const StereoBuffer& audio) const;

    float sampleRate = 44100.0f;
    float releaseMs = 50.0f;
    float outputGain = 1.0f;
    bool bypassed = false;
    float attackCoefficient = 0.0f;
    float releaseCoefficient = 0.0f;
    float autoReleaseFall;

    DSP::DELAY::CSimpleStereoDelay delay;
    int lookAheadLength = 1;         // the delay's length when the look-ahead was set
    float lookAheadRate = 44100.0f;  // and the rate it was set at
    PeakWindow window;
    std::vector<float> peaks;  // the running peak at each frame of the block

    float envelope = 0.0f;
    float autoReleaseMs = 0.0f;
    float clipLeft = 0.0f;
    float clipRight = 0.0f;
    int unusualFrames = 0;  // of the last block, those that the soft clip took one at a time
    std::atomic<float> currentGain{1.0f};
};
