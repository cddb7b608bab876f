#pragma once

#include "dsp/CFXBase.h"
#include "dsp/MixRamp.h"
#include "effects/modulation/CMultimodeDelay.h"

#include <array>

namespace libFX {

/// Divisions 0..5 are the notes 1/32 to 1/1, 6..11 the dotted ones and 12..17 the triplets; any other gives 100 ms.
/// A tempo of 0 counts as 1 bpm.
float delayDivisionMs(int division, float bpm);

/// The engine of YOX Delay: turns times, tempo and shift into lengths, and mixes the line's echoes with the input.
/// It follows the tempo if the division was set after the free time. A longer time than ever before allocates, and
/// then sets memory aside for the whole range of Shift, so that moving Shift does not allocate.
class libFXDelay final : public CFXBase {
public:
    enum Parameter : uint32_t {
        kTime,      ///< ms
        kDivision,  ///< picks the pattern too
        kFeedback,
        kType,  ///< a DelayMode
        kLowPass,
        kHighPass,
        kMix,
        kModulation,
        kGhostQ,
        kLofi,
        kResetFeedback,  ///< while it is on the line is empty, and the input takes the place of its echoes
        kShift,          ///< -1..1 changes the time by up to a half
    };

    static constexpr int kParameterCount = kShift + 1;
    using Values = std::array<float, kParameterCount>;

    libFXDelay();

    /// [any] For how many frames the echoes of an input can go on sounding at these plain values, tempo and rate:
    /// infinite where the loop keeps all it gets. The engine follows whichever time came last, so the longer counts.
    static double ringFrames(const Values& values, float bpm, float rate);

    /// The pairs must not overlap.
    void process(const StereoBuffer& in, StereoBuffer& out, int frames) override;
    void setSampleRate(float rate) override;
    void setTempo(float bpm) override;
    void setParameter(int index, float value) override;
    void reset() override;
    void resume() override;

    bool isLineActive() const { return delay.isActive(); }

private:
    void applyTime();
    /// What the store needs for the times as they are, with this share of the time added.
    int64_t storeNeeded(float shiftShare) const;

    float timeMs = 0.0f;
    int division = 0;
    bool synced = false;
    bool feedbackKill = false;
    float shift = 0.0f;  // the share of the time that is added to it
    MixRamp mixRamp;
    DSP::DELAY::CMultimodeDelay delay;
};

}  // namespace libFX
