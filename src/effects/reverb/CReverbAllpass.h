#pragma once

#include "effects/reverb/ReverbTap.h"

#include <cstring>

/// One stage of a reverb's diffusion. Modulation sweeps its length.
class CReverbAllpass : public ReverbTap {
public:
    void mute() { clearLines(); }

    float process(int frame, float input, float denormalGuard) {
        const float echo = delayed(frame) + denormalGuard;
        feed(frame, input + echo * kFeedback);
        return echo - input;
    }

    /// `process` for each frame of a run, four frames at a time: no frame of a run reads what another one feeds in.
    void processRun(float* samples, int frames, float denormalGuard) {
        using Four = float __attribute__((vector_size(16)));
        float* const line = runFrames();
        int i = 0;
        for (; i + 4 <= frames; i += 4) {
            Four echo;
            Four input;
            std::memcpy(&echo, line + i, sizeof(Four));
            std::memcpy(&input, samples + i, sizeof(Four));
            echo = echo + denormalGuard;
            const Four fed = input + echo * kFeedback;
            const Four output = echo - input;
            std::memcpy(line + i, &fed, sizeof(Four));
            std::memcpy(samples + i, &output, sizeof(Four));
        }
        for (; i < frames; ++i)
            samples[i] = process(i, samples[i], denormalGuard);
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
