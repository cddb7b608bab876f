/*
 * Processes blocks of stereo audio for the gain, width, dry/wet, band-limiting and boost stages.
 * Settings glide frame by frame towards their targets, and both these and the filter memories
 * carry over from one call to the next, so consecutive blocks join without a step. Most of the
 * stages hand their per-frame arithmetic to `forEachFrame`, which decides once per block whether
 * the settings glide or hold.
 */
#include "effects/impulse/ImpulseStages.h"

#include "dsp/Smoothing.h"
#include "framework/Runaway.h"
#include "platform/ipp/Vector.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Impulse {
namespace {

// Flush-to-zero is off on the audio thread.
constexpr float kDenormalGuard = 1e-19f;
// Far above the smallest normal float, about 1.2e-38, and far below anything audible.
constexpr float kBiquadDenormalGuard = 1e-24f;

// Each frame covers a thousandth of the remaining distance, so after 1000 frames about 37% of it
// is left.
constexpr double kWidthStep = 0.001;

constexpr float kMidHz = 500.0f;
constexpr float kMidOctaves = 1.34f;
constexpr float kHighHz = 10154.0f;
constexpr float kHighOctaves = 2.62f;

bool isUnity(float gain) {
    return std::abs(gain - 1.0f) <= 1e-5f;
}

// Moves by a share of the remaining distance: from 0 to 1 with a step of 0.001 the values are
// 0.001, then 0.001999. The guard keeps a value that sinks towards 0 from ending among the
// denormals.
float glide(Smoothed& value, double step = kRampStep) {
    value.current = static_cast<float>(value.current + double{kDenormalGuard} + (value.target - value.current) * step);
    return value.current;
}

/// Calls `apply(frame, settings...)`. While any setting glides they all do; otherwise their targets hold.
template <class Apply, class... Settings>
void forEachFrame(int frames, double step, Apply apply, Settings&... settings) {
    // Decided once for the whole block, so a glide that arrives midway still runs to the block's
    // end. In the other branch `current` keeps its last value, which is within 1e-4 of the target,
    // and a later glide starts from there.
    if ((settings.isGliding() || ...)) {
        for (int i = 0; i < frames; ++i)
            apply(i, glide(settings, step)...);
    } else {
        for (int i = 0; i < frames; ++i)
            apply(i, settings.target...);
    }
}

}  // namespace

// A plain copy needs both ends at unity: with only `current` at 1, a fade that is about to start
// would be skipped. Once settled, the gain applied is `current`, not `target`, so the end of a
// glide makes no step.
void applyGain(Smoothed& gain, const StereoBuffer& in, StereoBuffer& out, int frames) {
    if (isUnity(gain.current) && isUnity(gain.target)) {
        out.copyChannelsFrom(in, frames);
    } else if (gain.isGliding()) {
        for (int i = 0; i < frames; ++i) {
            // Advanced once per frame, before either channel, so both get the same gain.
            gain.current = rampStep(gain.current, gain.target);
            out.left[i] = in.left[i] * gain.current;
            out.right[i] = in.right[i] * gain.current;
        }
    } else {
        ippsMulC_32f(in.left, gain.current, out.left, frames);
        ippsMulC_32f(in.right, gain.current, out.right, frames);
    }
}

void applyWidth(Smoothed& width, Smoothed& monoLevel, StereoBuffer& audio, int frames) {
    const auto widen = [left = audio.left, right = audio.right](int i, float sideGain, float midGain) {
        // Taken before either channel is overwritten, since both results need it. With left 1 and
        // right 0 the middle is 0.5; a width of 2 gives 1.5 and -0.5, and a width of 0 gives 0.5
        // on both sides.
        const float mid = (left[i] + right[i]) * 0.5f;
        left[i] = (left[i] - mid) * sideGain + mid * midGain;
        right[i] = mid * midGain + (right[i] - mid) * sideGain;
    };
    forEachFrame(frames, kWidthStep, widen, width, monoLevel);
}

void mixDryIn(Smoothed& dryWet, const StereoBuffer& dry, StereoBuffer& wet, int frames) {
    const auto mix = [&](int i, float share) {
        // Only one of the two is turned down at a time: a share of 0.25 gives wet 0.5 and dry 1, a
        // share of 0.75 the reverse.
        const float wetGain = std::clamp(2.0f * share, 0.0f, 1.0f);
        const float dryGain = std::clamp(2.0f * (1.0f - share), 0.0f, 1.0f);
        wet.left[i] = wet.left[i] * wetGain + dry.left[i] * dryGain;
        wet.right[i] = wet.right[i] * wetGain + dry.right[i] * dryGain;
    };
    forEachFrame(frames, kRampStep, mix, dryWet);
}

// The high-pass subtracts a slower average of the low-passed signal from that signal. A low
// coefficient of 1 lets the input through the first stage, and a high coefficient of 0 leaves the
// integrator where it is, so the initial settings pass the signal on.
float BandLimiter::State::step(float x, float lowCoefficient, float highCoefficient) {
    lowPass = lowPass + kDenormalGuard + (x - lowPass) * lowCoefficient;
    integrator = integrator + kDenormalGuard + (lowPass - integrator) * highCoefficient;
    return lowPass - integrator;
}

void BandLimiter::process(StereoBuffer& audio, int frames) {
    State leftState = left;  // copies can stay in registers
    State rightState = right;
    const auto filter = [&](int i, float low, float high) {
        audio.left[i] = leftState.step(audio.left[i], low, high);
        audio.right[i] = rightState.step(audio.right[i], low, high);
    };
    forEachFrame(frames, kRampStep, filter, lowPassCoefficient, highPassCoefficient);
    // Without this the next block would start from the old memory and click.
    left = leftState;
    right = rightState;
}

void BandLimiter::reset() {
    lowPassCoefficient.snap();
    highPassCoefficient.snap();
    left = right = {};
}

// Both start flat at 0 dB, matching the initial `midDb` and `highDb`; `setGains` relies on that
// when it skips gains that haven't changed.
BoostFilters::BoostFilters() {
    mid.design(StereoBiquad::Type::Peak, kMidHz, kMidOctaves, 0.0f, true);
    high.design(StereoBiquad::Type::Peak, kHighHz, kHighOctaves, 0.0f, true);
}

void BoostFilters::setGains(float midDecibels, float highDecibels) {
    using enum StereoBiquad::Type;
    // `exchange` has already stored the new gain when `design` reads it. The middle filter changes
    // its type with the sign, so it is designed anew, while the high one stays a peak and only
    // needs its gain.
    if (std::exchange(midDb, midDecibels) != midDecibels)
        mid.design(midDb > 0.0f ? Peak : LowShelf, kMidHz, kMidOctaves, midDb, true);
    if (std::exchange(highDb, highDecibels) != highDecibels)
        high.setGain(highDb);
}

void BoostFilters::process(StereoBuffer& audio, int frames) {
    StereoBiquad first = mid;  // copies can stay in registers
    StereoBiquad second = high;
    const auto filter = [&](float x, StereoBiquad::State& firstState, StereoBiquad::State& secondState) {
        return second.process(secondState, first.process(firstState, x, kBiquadDenormalGuard), kBiquadDenormalGuard);
    };
    for (int i = 0; i < frames; ++i) {
        audio.left[i] = filter(audio.left[i], first.left, second.left);
        audio.right[i] = filter(audio.right[i], first.right, second.right);
    }
    // Hands the filter memories back for the next block.
    mid = first;
    high = second;
}

// One bad value clears that state's whole history, because the recursion would feed it back into
// later outputs. The other states are left alone.
void BoostFilters::clearRunaways() {
    for (StereoBiquad::State* state : {&mid.left, &mid.right, &high.left, &high.right})
        if (std::ranges::any_of(std::array{state->x1, state->x2, state->y1, state->y2}, isRunaway))
            *state = {};
}

}  // namespace Impulse
