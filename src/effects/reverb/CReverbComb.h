#pragma once

#include "effects/reverb/ReverbTap.h"

/// A comb filter with a low-pass in its feedback. Its sine stands still, so modulation only detunes it.
class CReverbComb : public ReverbTap {
public:
    /// The same for all combs of a reverb.
    struct Loop {
        float feedback;
        float damp1;  ///< the low-pass's share of its own past
        float damp2;  ///< 1 - damp1
    };

    CReverbComb() { depth = 0.1f; }

    void mute() {
        clearLines();
        rewind();
        filterStore = 0.0f;
    }

    float process(int frame, float input, const Loop& loop) {
        const float output = delayed(frame);
        filterStore = output * loop.damp2 + filterStore * loop.damp1 + kDenormalGuard;
        feed(frame, input + filterStore * loop.feedback);
        return output;
    }

    /// After the frames of a run have been processed.
    void modulate(int frames) {
        for (int done = 0; done < frames;) {
            if (framesUntilUpdate == 0) {
                followSine(0, kShortestExtraDelay, kSwing);
                framesUntilUpdate = kUpdateInterval + 1;
            }
            const int length = std::min(frames - done, framesUntilUpdate);
            delayFurther(done, length);
            framesUntilUpdate -= length;
            done += length;
        }
    }

private:
    static constexpr float kShortestExtraDelay = 10.0f;
    static constexpr float kSwing = 20.0f;
    static constexpr float kDenormalGuard = 1e-19f;

    float filterStore = 0.0f;
    int framesUntilUpdate = kUpdateInterval;
};
