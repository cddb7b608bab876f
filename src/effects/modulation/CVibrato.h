#pragma once

#include "effects/modulation/ModulationLfo.h"

#include <algorithm>
#include <array>

namespace DSP::FX {

/// A pitch vibrato: two delay lines, read at a distance that a sine sweeps between 0 and twice the depth. At depth 0
/// it delays by one sample. Half a megabyte, so not for the stack. For one thread at a time; nothing allocates.
class CVibrato {
public:
    enum Parameter : int {
        kPhase = 0,  ///< in cycles
        kRate = 2,   ///< in Hz; at 0.0101 and below the sweep fades out
        kDepth = 3,  ///< 0..1, square law up to 25 ms
    };

    CVibrato();
    CVibrato(const CVibrato&) = delete;
    CVibrato& operator=(const CVibrato&) = delete;

    /// Other indices are ignored.
    void setParameter(int index, float value);

    /// Restarts the sweep. The depth keeps its number of samples until it is set again.
    void setSampleRate(float rate);

    /// Clears the lines and restarts the sweep. Only what has been written since the last reset is cleared.
    void reset();
    void restartLfos();

    class Run;

    /// One channel.
    float processSample(float x) {
        glideDepthAndActive();
        const float y = read(line1, glideDelay());
        line1[writeIndex] = x;
        advance();
        return y;
    }

    /// Both channels at the same distance.
    void processStereoFrame(float left, float right, float* leftOut, float* rightOut) {
        glideDepthAndActive();
        glide(smoothedActive, active, kActiveStep);  // this form fades twice as fast
        const float distance = glideDelay();
        exchange(left, right, distance, distance, leftOut, rightOut);
    }

    /// The right channel a tenth of a cycle ahead, and the depth shrinking as the rate rises.
    void processStereoFrameDual(float left, float right, float* leftOut, float* rightOut) {
        glideDepthAndActive();
        const auto distanceAt = [this](double sweep) {
            return limited(static_cast<float>(rateScale * smoothedDepth * (1.0 + sweep) * smoothedActive));
        };
        exchange(left, right, distanceAt(lfo1.nextSine()), distanceAt(lfo2.nextSine()), leftOut, rightOut);
    }

private:
    /// The ring is 1 .. kRingLength; element 0 mirrors its last, so that a read can interpolate across the seam.
    static constexpr int kRingLength = 65535;
    static constexpr double kGlideStep = 0.01;
    static constexpr double kActiveStep = 1.1e-4;
    static constexpr double kDenormalGuard = 1e-19;

    using Line = std::array<float, kRingLength + 3>;

    static void glide(float& value, double target, double step) {
        value = static_cast<float>(value + kDenormalGuard + (target - value) * step);
    }

    static bool restsAt(float value, double target, double step) {
        float next = value;
        glide(next, target, step);
        return next == value;
    }

    static float limited(float distance) { return std::min(std::max(0.0f, distance), float{kRingLength + 1}); }

    void glideDepthAndActive() {
        glide(smoothedDepth, depthTarget, kGlideStep);
        glide(smoothedActive, active, kActiveStep);
    }

    float glideDelay() {
        glide(smoothedDelay, smoothedDepth * (1.0 + lfo1.nextSine()) * smoothedActive, kGlideStep);
        return smoothedDelay = limited(smoothedDelay);
    }

    float read(const Line& line, float distance) const { return readAt(line.data(), writeIndex, distance); }

    static float readAt(const float* line, int writeIndex, float distance) {
        float position = static_cast<float>(writeIndex) - distance;
        if (position < 1.0f) [[unlikely]]
            position = std::max(position + kRingLength, 1.0f);
        const int i = static_cast<int>(position);
        return line[i - 1] + (line[i] - line[i - 1]) * (position - static_cast<float>(i));
    }

    void exchange(float left, float right, float leftDistance, float rightDistance, float* leftOut, float* rightOut) {
        const float delayedLeft = read(line1, leftDistance);
        const float delayedRight = read(line2, rightDistance);
        line1[writeIndex] = left;
        line2[writeIndex] = right;
        advance();
        *leftOut = delayedLeft;
        *rightOut = delayedRight;
    }

    void advance() {
        if (++writeIndex > kRingLength) [[unlikely]] {
            line1[0] = line1[kRingLength];
            line2[0] = line2[kRingLength];
            writeIndex = 1;
            cameRound = true;
        }
    }

    ModulationLfo lfo1;
    ModulationLfo lfo2;
    int writeIndex = 1;
    float smoothedDelay = 0.0f;  // in samples, like the two depths
    float smoothedDepth = 0.0f;
    float depthTarget = 0.0f;
    float sampleRate = 44100.0f;
    float rateScale = 1.0f;
    float smoothedActive = 1.0f;
    float active = 1.0f;
    bool cameRound = false;  // since the last reset: until then only 1 .. writeIndex - 1 hold anything
    Line line1{};
    Line line2{};
};

/// `processSample` and `processStereoFrame` for a run of frames, with the glides, the sweep and the write index in
/// locals that the compiler can keep in registers. While it lives the vibrato is not to be used; `finish` hands the
/// state back. A depth and a fade that rounding has brought to rest stay there, so a run at rest skips their glides;
/// at rest the fade is fully open too, and the sweep's multiplication by it, which would change nothing, is left out.
class CVibrato::Run {
public:
    explicit Run(CVibrato& vibrato)
        : sweep(vibrato.lfo1), line1(vibrato.line1.data()), line2(vibrato.line2.data()), writeIndex(vibrato.writeIndex),
          smoothedDelay(vibrato.smoothedDelay), smoothedDepth(vibrato.smoothedDepth),
          smoothedActive(vibrato.smoothedActive), depthTarget(vibrato.depthTarget), active(vibrato.active) {}

    /// True if the depth and the fade would not move in this run, the fade being fully open.
    bool atRest() const {
        return smoothedActive == 1.0f && restsAt(smoothedDepth, depthTarget, kGlideStep) &&
               restsAt(smoothedActive, active, kActiveStep);
    }

    template <bool kAtRest>
    [[gnu::always_inline]] float sample(float x) {
        glideDepthAndActive<kAtRest>();
        const float y = readAt(line1, writeIndex, glideDelay<kAtRest>());
        line1[writeIndex] = x;
        advance();
        return y;
    }

    template <bool kAtRest>
    [[gnu::always_inline]] void stereoFrame(float left, float right, float* leftOut, float* rightOut) {
        glideDepthAndActive<kAtRest>();
        if constexpr (!kAtRest)
            glide(smoothedActive, active, kActiveStep);
        const float distance = glideDelay<kAtRest>();
        const float delayedLeft = readAt(line1, writeIndex, distance);
        const float delayedRight = readAt(line2, writeIndex, distance);
        line1[writeIndex] = left;
        line2[writeIndex] = right;
        advance();
        *leftOut = delayedLeft;
        *rightOut = delayedRight;
    }

    void finish(CVibrato& vibrato) const {
        sweep.finish(vibrato.lfo1);
        vibrato.writeIndex = writeIndex;
        vibrato.smoothedDelay = smoothedDelay;
        vibrato.smoothedDepth = smoothedDepth;
        vibrato.smoothedActive = smoothedActive;
    }

private:
    template <bool kAtRest>
    void glideDepthAndActive() {
        if constexpr (!kAtRest) {
            glide(smoothedDepth, depthTarget, kGlideStep);
            glide(smoothedActive, active, kActiveStep);
        }
    }

    template <bool kAtRest>
    float glideDelay() {
        double target = smoothedDepth * (1.0 + sweep.next());
        if constexpr (!kAtRest)
            target *= smoothedActive;
        glide(smoothedDelay, target, kGlideStep);
        return smoothedDelay = limited(smoothedDelay);
    }

    void advance() {
        if (++writeIndex > kRingLength) [[unlikely]] {
            line1[0] = line1[kRingLength];
            line2[0] = line2[kRingLength];
            writeIndex = 1;
        }
    }

    ModulationLfo::SineRun sweep;
    float* line1;
    float* line2;
    int writeIndex;
    float smoothedDelay;
    float smoothedDepth;
    float smoothedActive;
    float depthTarget;
    float active;
};

}  // namespace DSP::FX
