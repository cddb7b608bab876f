#pragma once

#include "effects/reverb/ReverbTap.h"

/// One stage of a reverb's diffusion. Modulation sweeps its length.
class CReverbAllpass : public ReverbTap {
public:
    void mute() { clearLines(); }

    float process(int frame, float input, float denormalGuard) {
        const float echo = delayed(frame) + denormalGuard;
        feed(frame, input + echo * kFeedback);
        return echo - input;
    }

    /// After the frames of a run have been processed.
    void modulate(int frames) {
        for (int done = 0; done < frames;) {
            const int remainder = static_cast<int32_t>(time) % kUpdateInterval;
            if (remainder == 0)
                followSine(time, kShortestExtraDelay, kSwing);
            const int length = std::min(frames - done, remainder < 0 ? -remainder : kUpdateInterval - remainder);
            delayFurther(done, length);
            time += length;
            done += length;
        }
    }

private:
    static constexpr float kFeedback = 0.5f;
    static constexpr float kShortestExtraDelay = 2.0f;
    static constexpr float kSwing = 10.0f;

    uint32_t time = 1;  // the number of the next frame; wraps
};
