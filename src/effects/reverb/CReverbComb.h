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

    /// `process` for each frame of a run, in four combs side by side: each frame's sum gets the combs' outputs in the
    /// order given. Four loops in one keep the filters' chains from waiting on each other.
    static void processFour(std::span<CReverbComb> four, const float* input, float* sums, int frames,
                            const Loop& loop) {
        float* const a = four[0].runFrames();
        float* const b = four[1].runFrames();
        float* const c = four[2].runFrames();
        float* const d = four[3].runFrames();
        float storeA = four[0].filterStore, storeB = four[1].filterStore;
        float storeC = four[2].filterStore, storeD = four[3].filterStore;
        const float damp1 = loop.damp1, damp2 = loop.damp2, feedback = loop.feedback;
        for (int i = 0; i < frames; ++i) {
            const float in = input[i];
            const float outA = a[i], outB = b[i], outC = c[i], outD = d[i];
            storeA = outA * damp2 + storeA * damp1 + kDenormalGuard;
            storeB = outB * damp2 + storeB * damp1 + kDenormalGuard;
            storeC = outC * damp2 + storeC * damp1 + kDenormalGuard;
            storeD = outD * damp2 + storeD * damp1 + kDenormalGuard;
            a[i] = in + storeA * feedback;
            b[i] = in + storeB * feedback;
            c[i] = in + storeC * feedback;
            d[i] = in + storeD * feedback;
            sums[i] = sums[i] + outA + outB + outC + outD;
        }
        four[0].filterStore = storeA;
        four[1].filterStore = storeB;
        four[2].filterStore = storeC;
        four[3].filterStore = storeD;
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
