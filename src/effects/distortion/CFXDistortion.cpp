/*
 * Runs one of three distortion functions over each block and estimates how long sound may follow
 * the input. applyParameter() turns parameter values into the factors and coefficients of one
 * state, or swaps the function pointer; render() calls that pointer with the state and then has
 * the output counted for the tail. The filters' memory lives in the same state, so it carries over
 * from block to block and is not cleared when the algorithm changes.
 */
#include "effects/distortion/CFXDistortion.h"

#include "dsp/FastMath.h"
#include "dsp/TailLength.h"
#include "framework/ParameterText.h"
#include "framework/Runaway.h"

namespace {

using enum CFXDistortion::Parameter;
using enum DisplayType;

constexpr std::array kAlgorithmNames{"Digital", "Clip Distortion", "Logic"};
// In the same order as the names above, since the parameter's value indexes both.
constexpr std::array kAlgorithms{distortDigital, distortClip, distortLogic};

void formatAlgorithm(float value, std::span<char> text, bool /*withUnit*/) {
    formatChoice(value, text, kAlgorithmNames, "Index Error");
}

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                            long name                 short name  min  max    initial default                  skew
    {"#FX#kPad%iFX%iDistLevel",      "Distortion Level",       "DistLvl",  0,   1,     0,      0,     kHostVisible,    0,  PercentOfRange, kLevel},
    {"#FX#kPad%iFX%iDistPostGain",   "Distortion Gain",        "DistGain", -24, 24,    0,      0,     kHostVisible,    0,  Decibels,       kGain},
    {"#FX#kPad%iFX%iDistMix",        "Distortion Mix",         "DistMix",  0,   1,     1,      1,     kHostVisible,    0,  PercentOfRange, kMix},
    {"#FX#kPad%iFX%iDistTone",       "Distortion Tone",        "Tone",     20,  20000, 20,     20,    kHostVisible,    10, Hertz,          kTone},
    {"#FX#kPad%iFX%iDistAlgorithm",  "Distortion Algorithm",   "DistAlgo", 0,   2,     0,      0,     kHiddenFromHost, 0,  Integer,        kAlgorithm, formatAlgorithm},
    {"#FX#kPad%iFX%iDistSymmetry",   "Distortion Symmetry",    "DistSymm", -1,  1,     0,      0,     kHostVisible,    0,  PercentOfRange, kSymmetry},
    {"#FX#kPad%iFX%iDistClipFilter", "Distortion Clip Filter", "DistFltr", 20,  22050, 22050,  22050, kHostVisible,    10, Hertz,          kClipFilter},
};
// clang-format on

/// The same at every sample rate: projects rely on that sound.
float onePoleCoefficient(float hertz) {
    // 11025 Hz gives 0.5 and 22050 Hz gives 1. Anything below 20 Hz counts as 20, about 0.0009, so
    // the coefficient never reaches 0 and the pole in getTailFrames() stays below 1.
    return std::max(20.0f, hertz) / 22050.0f + 1e-12f;
}

}  // namespace

CFXDistortion::CFXDistortion() : CInsertFX({.name = "Distortion", .parameters = kParameters, .tailLength = 10}) {
    finishConstruction();
}

void CFXDistortion::render(const Block& block) {
    kernel(block.in, block.out, state, block.frames);
    tail.countWholeBlock(block.out, block.frames);
}

void CFXDistortion::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kLevel:
        state.level = value;
        break;
    case kGain:
        state.gain = fastmath::dbToGain(value);
        break;
    case kMix:
        state.mix = value;
        break;
    case kTone:
        state.toneCoefficient = onePoleCoefficient(value);
        break;
    case kAlgorithm:
        // A number past the table, such as 3, is held to the last entry, so no pointer is read
        // from outside the array.
        kernel = kAlgorithms[std::clamp<size_t>(toWholeNumber(value), 0, kAlgorithms.size() - 1)];
        break;
    case kSymmetry:
        state.symmetry = value;
        break;
    case kClipFilter:
        state.clipCoefficient = onePoleCoefficient(value);
        break;
    }
}

void CFXDistortion::onReset() {
    tail.end();
    // The filters keep their memory, unless the host has fed them garbage.
    for (float* memory : {&state.left.pre, &state.left.post, &state.right.pre, &state.right.post})
        clearIfRunaway(*memory);
}

// A cut is counted as 0 dB and does not shorten the estimate; only a boost lengthens it.
double CFXDistortion::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    // Two one-pole filters, whose coefficients keep to the same value at every rate, in turn; what is left in them
    // goes out through the gain.
    const double level = fastmath::dbToGain(std::max(0.0f, value(kGain)));
    double frames = 0.0;
    // The pole is the share a filter keeps from one frame to the next: 1 - 0.0009 = 0.9991 at 20
    // Hz, a slow decay, but 0 at 22050 Hz.
    for (const Parameter filter : {kTone, kClipFilter})
        frames += Tail::ofPole(1.0 - onePoleCoefficient(value(filter)), level);
    return frames;
}
