#pragma once

#include "dsp/FastMath.h"
#include "dsp/InterpolatedDelay.h"

#include <span>

/// What combs and all-passes have in common: the delay in their loop.
///
/// Taps are processed in runs within which none of them wraps. Frames are counted from the start of the run, and
/// `advance` ends it. What a run feeds in comes out in a later one, so it can be modulated afterwards, in one piece.
class ReverbTap {
public:
    /// The storage stays the caller's; its length is the delay.
    void bind(std::span<float> storage) {
        buffer = storage;
        rewind();
    }

    int framesUntilWrap() const { return static_cast<int>(buffer.data() + buffer.size() - cursor); }

    void advance(int frames) {
        cursor += frames;
        if (framesUntilWrap() == 0)
            rewind();
    }

    void setDepth(float newDepth) { depth = newDepth; }

    /// How many frames this tap's sine is ahead.
    void setOffset(int frames) { tapOffset = static_cast<uint32_t>(frames); }

protected:
    /// The sine is looked up once in about so many frames.
    static constexpr int kUpdateInterval = 88;

    void clearLines() {
        std::ranges::fill(buffer, 0.0f);
        modulationLine.clear();
    }

    void rewind() { cursor = buffer.data(); }
    float delayed(int frame) const { return cursor[frame]; }
    /// The frames of the current run, read and fed in place.
    float* runFrames() const { return cursor; }
    void feed(int frame, float sample) { cursor[frame] = sample; }

    /// Sends a part of what this run has fed in through the second, fractional delay.
    void delayFurther(int start, int frames) {
        modulationLine.process(cursor + start, cursor + start, extraDelay, frames);
    }

    /// Sets the extra delay to where the sine stands at a time: at full depth, up to two swings above the shortest.
    void followSine(uint32_t time, float shortest, float swing) {
        const float phase = static_cast<float>(static_cast<int32_t>(tapOffset + time)) * kLfoIncrement;
        extraDelay = std::max(shortest, (fastmath::sin(phase) * swing + swing) * depth + shortest);
    }

    float depth = 1.0f;

private:
    static constexpr double kLfoHertz = 2.33333;
    static constexpr auto kLfoIncrement = static_cast<float>(2.0 * std::numbers::pi * kLfoHertz / 44100.0);
    static constexpr int kModulationLineLength = 2000;

    std::span<float> buffer;
    float* cursor = nullptr;
    InterpolatedMonoDelay modulationLine{kModulationLineLength};
    float extraDelay = 2.0f;
    uint32_t tapOffset = 0;
};
