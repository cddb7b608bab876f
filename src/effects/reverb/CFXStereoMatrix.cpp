/*
 * Delays each channel by its own time, then rebuilds the delayed pair from its mid and side at
 * separate levels and blends it with the input. render runs the two steps in that order: the delay
 * writes to the output, and the matrix works on it in place. The matrix still reads the input as
 * the dry signal, so input and output must be separate buffers. Delays and levels glide towards
 * their targets, and a reset makes them jump there.
 */
#include "effects/reverb/CFXStereoMatrix.h"

#include "dsp/Smoothing.h"
#include "dsp/TailLength.h"
#include "framework/Runaway.h"

namespace {

using enum CFXStereoMatrix::Parameter;
using enum DisplayType;

constexpr double kDenormalGuard = 1e-19;

/// A delay that is this near to its target jumps there.
constexpr double kArrivalFrames = 0.1;

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                         long name          short name         min max  initial, default       skew
    {"#FX#kPad%iFX%iDelayLeft",   "Left DelayTime",  "Left DelayTime",  0,  25,  0,   0,   kHostVisible, 0, Milliseconds,   kLeftDelay},
    {"#FX#kPad%iFX%iDelayRight",  "Right DelayTime", "Right DelayTime", 0,  25,  0,   0,   kHostVisible, 0, Milliseconds,   kRightDelay},
    {"#FX#kPad%iFX%iMonoLevel",   "Mono Level",      "MonoLevel",       0,  200, 100, 100, kHostVisible, 0, Percent,        kMonoLevel},
    {"#FX#kPad%iFX%iStereoLevel", "Stereo Level",    "StereoLevel",     0,  200, 100, 100, kHostVisible, 0, Percent,        kStereoLevel},
    {"#FX#kPad%iFX%iMatrixMix",   "Matrix Mix",      "Mix",             0,  1,   1,   1,   kHostVisible, 0, PercentOfRange, kMix},
};
// clang-format on

}  // namespace

CFXStereoMatrix::CFXStereoMatrix() : CInsertFX({.name = "Stereo Matrix", .parameters = kParameters}) {
    finishConstruction();
    // Comes after finishConstruction, so that the glides start out at whatever targets are set by
    // then.
    CFXStereoMatrix::onReset();
}

void CFXStereoMatrix::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kLeftDelay:
        // Stays in milliseconds and becomes frames at each use, so a new sample rate needs no
        // update here.
        leftDelayMs = value;
        break;
    case kRightDelay:
        rightDelayMs = value;
        break;
    case kMonoLevel:
        // 100 percent becomes a factor of 1. With both levels at 1, mid and side add up to the
        // delayed signal again.
        target.mono = value * 0.01f;
        break;
    case kStereoLevel:
        target.stereo = value * 0.01f;
        break;
    case kMix:
        target.mix = value;
        break;
    }
}

void CFXStereoMatrix::onReset() {
    leftDelay = toFrames(leftDelayMs);
    rightDelay = toFrames(rightDelayMs);
    current = target;
    delay.clearWhere(isRunaway);  // the lines keep their music
}

void CFXStereoMatrix::render(const Block& block) {
    delayChannels(block);
    applyMatrix(block);
}

void CFXStereoMatrix::delayChannels(const Block& block) {
    const auto run = [&](int start, int frames, double left, double right) {
        delay.process(block.in.left + start, block.in.right + start, block.out.left + start, block.out.right + start,
                      static_cast<float>(left), static_cast<float>(right), frames);
    };
    const double leftTarget = toFrames(leftDelayMs);
    const double rightTarget = toFrames(rightDelayMs);
    // Both channels must have arrived before the block can go through in one call; if one still
    // moves, both take the loop below. leftDelay and rightDelay keep their last values here, so
    // the next glide starts up to 0.1 frames off the old target.
    if (std::abs(leftDelay - leftTarget) <= kArrivalFrames && std::abs(rightDelay - rightTarget) <= kArrivalFrames)
        return run(0, block.frames, leftTarget, rightTarget);

    // The delay line takes one length per call, so a gliding delay is run frame by frame. Each
    // step covers a fixed share of the distance left, which makes a glide slow down as it nears
    // its target.
    for (int i = 0; i < block.frames; ++i) {
        leftDelay = kDenormalGuard + leftDelay + (leftTarget - leftDelay) * kRampStep;
        rightDelay = kDenormalGuard + rightDelay + (rightTarget - rightDelay) * kRampStep;
        run(i, 1, leftDelay, rightDelay);
    }
}

void CFXStereoMatrix::applyMatrix(const Block& block) {
    auto [mono, stereo, mix] = current;
    for (int i = 0; i < block.frames; ++i) {
        mono = rampStep(mono, target.mono, kDenormalGuard);
        stereo = rampStep(stereo, target.stereo, kDenormalGuard);
        mix = rampStep(mix, target.mix, kDenormalGuard);

        float& left = block.out.left[i];
        float& right = block.out.right[i];
        // Has to be taken before either side is written, as left and right refer to the output
        // itself. With inputs of 1 and 0, a mono level of 1 and a stereo level of 0 give 0.5 on
        // both sides, while the reverse gives 0.5 and -0.5.
        const float mid = (left + right) * 0.5f;
        left = block.in.left[i] + mix * ((left - mid) * stereo + mono * mid - block.in.left[i]);
        right = block.in.right[i] + mix * ((right - mid) * stereo + mono * mid - block.in.right[i]);
    }
    // The ramps run on local copies, so without this each block would start its glide over.
    current = {mono, stereo, mix};
}

double CFXStereoMatrix::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    // Uses the set times, not the gliding ones. 25 ms at 48 kHz gives 1200 + 2 = 1202 frames.
    const double longestMs = std::max(value(kLeftDelay), value(kRightDelay));
    // With the sample that the interpolation reads beyond the delay.
    return longestMs * getSampleRate() * 0.001 + 2.0;
}
