#pragma once

#include "dsp/StereoBiquad.h"
#include "effects/reverb/CReverbAllpass.h"
#include "effects/reverb/CReverbComb.h"

#include <array>
#include <vector>

enum class TapMode {
    Plain,
    Modulated,  ///< each comb and all-pass has a second, fractional delay in its loop, whose length a sine sets
};

/// [audio] A reverb for 44100 Hz. The sum of the inputs goes through a pre-delay and a high-pass, and then for each
/// channel through eight parallel combs, four all-passes in series and two fixed equalisers.
class CReverbEngine {
public:
    /// The pre-delay holds `rate` frames: one second.
    explicit CReverbEngine(TapMode tapMode, int rate = 44100);
    CReverbEngine(const CReverbEngine&) = delete;
    CReverbEngine& operator=(const CReverbEngine&) = delete;

    /// 0 to 1 give the combs a feedback of 0.7 to 0.98.
    void setRoomSize(float x) { loop.feedback = x * 0.28f + 0.7f; }
    /// From 0 to below 2.5, where the combs' low-passes close.
    void setDamp(float x);
    void setWet(float level) { wet = level; }
    void setDry(float level) { dry = level; }
    /// 0 is mono, 1 keeps the channels apart, 2 exaggerates.
    void setWidth(float x) { width = x; }
    /// The high-pass, from 0, open, to 1, closed.
    void setColour(float x);
    /// The delay glides there. 0 takes the stage out.
    void setPreDelay(int frames);
    void setModDepth(float depth);
    /// Each tap's sine is so many frames ahead of that of the one before it.
    void setTapOffsets(float frames);

    /// What the length of the reverb depends on, as the setters take it.
    struct RingSettings {
        float roomSize;
        float damp;
        float colour;
        int preDelayFrames;
    };

    /// [any] For how many frames an input can go on sounding at these settings, from full scale until 120 dB down,
    /// with the dry signal gone: the pre-delay, the slowest comb at its lowest frequencies and what follows the combs.
    static double ringFrames(const RingSettings& settings);

    /// Forgets the signal and ends the pre-delay's glide.
    void mute();

    /// The outputs are not the inputs.
    void process(const float* inL, const float* inR, float* outL, float* outR, int frames);

    /// Until the reverb has been silent for longer than the pre-delay.
    bool isTailActive() const { return silentCount < tailLimit; }
    void endTail() { silentCount = tailLimit; }

private:
    static constexpr int kTailMargin = 100;
    /// A run is never longer than the shortest tap, and this bounds it for the buffers on the stack.
    static constexpr int kLongestRun = 256;

    struct Channel {
        std::array<CReverbComb, 8> combs;
        std::array<CReverbAllpass, 4> allpasses;

        /// The sums of the combs' outputs over a run.
        void reverberate(const float* input, float* sums, int frames, const CReverbComb::Loop& loop);
        /// The sums through the all-passes, in place.
        void diffuse(float* sums, int frames, float denormalGuard);
    };

    template <class Action>
    void forEachTap(Action action);
    void run(const float* inL, const float* inR, float* outL, float* outR, int frames);
    void feedInput(const float* inL, const float* inR, int frames);
    void equaliseAndMix(const float* inL, const float* inR, float* outL, float* outR, int frames);

    const TapMode mode;
    std::vector<float> tapStorage;
    Channel left;
    Channel right;
    CReverbComb::Loop loop{};

    FloatRingBuffer preDelayRing;
    float preDelayTarget = 0.0f;
    float preDelaySmoothed = 0.0f;
    float colourCoefficient = 0.0f;
    float colourState = 0.0f;
    StereoBiquad lowCut;
    StereoBiquad highBoost;
    float wet = 1.0f;
    float dry = 0.0f;
    float width = 1.0f;

    // A run's frames between its passes
    std::array<float, kLongestRun> input{};
    std::array<float, kLongestRun> sumsL{};
    std::array<float, kLongestRun> sumsR{};

    int tailLimit = kTailMargin;
    int silentCount = 0;
};
