/*
 * Runs the reverb engine with modulated taps and translates the parameters into the engine's
 * units. applyParameter passes on one changed value at a time, while getTailFrames applies the
 * same conversions to the present values, so the two must stay in step.
 */
#include "effects/reverb/CFXReverb.h"

namespace {

using enum CFXReverb::Parameter;
using enum DisplayType;

// The engine multiplies this by a tap's index, so the third comb gets 60417 frames. The all-passes
// count from 0 again, and both channels get the same offsets.
constexpr float kTapOffsetFrames = 30208.5f;
// Shifts Damp to 0.2..1.2, so the combs' low-pass keeps 0.08 to 0.48 of its past and is never
// quite off.
constexpr double kLeastDamp = 0.2;

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                         long name         short name  min max  initial default            skew
    {"#FX#kPad%iFX%iReverbTime",  "Revb. Time",     "RevTime",  0,  1,   0.8f,  0.8f,  kHostVisible, 0, PercentOfRange, kTime},
    {"#FX#kPad%iFX%iRev.PreDly",  "Revb. PreDelay", "PreDly",   0,  100, 0.8f,  0.8f,  kHostVisible, 0, Milliseconds,   kPreDelay},
    {"#FX#kPad%iFX%iReverbDamp",  "Revb. Damp",     "RevDamp",  0,  1,   0.6f,  0.6f,  kHostVisible, 0, PercentOfRange, kDamp},
    {"#FX#kPad%iFX%iReverbLPF",   "Revb. Color",    "RevColor", 0,  1,   0,     0,     kHostVisible, 0, PercentOfRange, kColor},
    {"#FX#kPad%iFX%iReverbModD",  "Revb. Mod",      "RevMod",   0,  1,   0.83f, 0.83f, kHostVisible, 0, PercentOfRange, kMod},
    {"#FX#kPad%iFX%iReverbWidth", "Revb. Width",    "RevWidth", 0,  2,   1,     1,     kHostVisible, 0, PercentOfRange, kWidth},
    {"#FX#kPad%iFX%iReverbMix",   "Revb. Mix",      "Mix",      0,  1,   0.2f,  0.2f,  kHostVisible, 0, PercentOfRange, kMix},
};
// clang-format on

/// Flattens towards the top, where a little more feedback makes for a much longer decay.
float roomSizeFor(float time) {
    // Times of 0, 0.8 and 1 give about 0, 0.864 and 0.921. The last makes a comb feedback of 0.921
    // * 0.28 + 0.7 = 0.958, so even the longest setting decays.
    const float share = 0.7f * time;
    return 5.0f * share / (4.0f * share + 1.0f);
}

}  // namespace

CFXReverb::CFXReverb() : ReverbEffect({.name = "GrimeRoom", .parameters = kParameters}, TapMode::Modulated) {
    engine.setTapOffsets(kTapOffsetFrames);
    finishConstruction();
}

// Mod and Width are left out because ringFrames already allows for the longest sweep and a width
// of 2.
double CFXReverb::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    return ringFramesAtHostRate(
        {.roomSize = roomSizeFor(value(kTime)),
         .damp = static_cast<float>(value(kDamp) + kLeastDamp),
         .colour = value(kColor),
         .preDelayFrames = fastmath::toInt(value(kPreDelay) * FixedRateAdapter::kEngineRate * 0.001)},
        value(kMix));
}

void CFXReverb::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kTime:
        engine.setRoomSize(roomSizeFor(value));
        break;
    case kPreDelay:
        engine.setPreDelay(fastmath::toInt(value * FixedRateAdapter::kEngineRate * 0.001));
        break;
    case kDamp:
        engine.setDamp(static_cast<float>(value + kLeastDamp));
        break;
    case kColor:
        engine.setColour(value);
        break;
    case kMod:
        engine.setModDepth(value);
        break;
    case kWidth:
        // At 1 each side keeps its own echoes, at 0 both get the average, and at 2 each gets 1.5
        // of its own less 0.5 of the other.
        engine.setWidth(value);
        break;
    case kMix:
        setMix(value);
        break;
    }
}
