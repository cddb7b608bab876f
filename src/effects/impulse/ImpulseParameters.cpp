/*
 * Holds the reverb's parameter table and the two conversions between the values it lists and those
 * the engine computes with. Each row ends with its enum value, and the rows stand in the order of
 * `Parameter`, so an id also works as an index into the table. The conversions mirror each other:
 * a parameter that gains an engine unit of its own needs a branch in both, or a value read back
 * would differ from the one that was set.
 */
#include "effects/impulse/ImpulseParameters.h"

#include "CORE/Format.h"
#include "dsp/FastMath.h"

namespace Impulse {
namespace {

using enum DisplayType;

constexpr float kSemitonesPerOctave = 12.0f;

// Writes the factor as a share of unity: 1 reads "100.00%" and the top of the range, 2, reads
// "200.00%". The unit flag is ignored, so the percent sign is there even if the caller asks for
// the bare number.
void formatWidth(float value, std::span<char> text, bool /*withUnit*/) {
    Core::formatTo(text, "%.2f%%", value * 100.0f);
}

}  // namespace

// clang-format off
constinit const ParameterDefinition kParameters[] = {
    // id                long name        short name         min  max   initial default                 skew
    {"kInputGain",       "InputGain",     "InputGain",       0,   2,    1,      1,    kHostVisible,    0,     GainInDecibels, kInputGain},
    {"kOutputGain",      "OutputGain",    "OutputGain",      0,   2,    1,      1,    kHostVisible,    0,     GainInDecibels, kOutputGain},
    {"kDryWet",          "DryWet",        "DryWet",          0,   1,    0.5f,   0.5f, kHostVisible,    0,     PercentOfRange, kDryWet},
    {"kPreDelay",        "PreDelay",      "PreDelay",        0,   1000, 50,     50,   kHostVisible,    0,     Milliseconds,   kPreDelay},
    {"kStereoWidth",     "StereoLevel",   "StereoLevel",     0,   2,    1,      1,    kHostVisible,    0,     PercentOfRange, kStereoWidth, formatWidth},
    {"kImpulsePitch",    "ImpulsePitch",  "ImpulsePitch",    -12, 12,   0,      0,    kHiddenFromHost, 0,     Semitones,      kImpulsePitch},
    {"kLowPass",         "LowPass",       "LowPass",         0,   1,    1,      1,    kHostVisible,    0,     PercentOfRange, kLowPass},
    {"kHighPass",        "HighPass",      "HighPass",        0,   1,    0,      0,    kHostVisible,    0,     PercentOfRange, kHighPass},
    {"kEnvStartLevel",   "EnvStartLevel", "EnvStartLevel",   0,   1,    0,      0,    kHiddenFromHost, 0,     PercentOfRange, kEnvStartLevel},
    {"kEnvAttackTime",   "Atk.Time",      "EnvAttackTime",   0,   1,    0.1f,   0,    kHiddenFromHost, 0,     PercentOfRange, kEnvAttackTime},
    {"kEnvAttackCurve",  "Atk.Curve",     "EnvAttackCurve",  -20, 20,   0,      0,    kHiddenFromHost, 0,     PercentOfRange, kEnvAttackCurve},
    {"kEnvAttackLevel",  "Atk.Level",     "EnvAttackLevel",  0,   1,    1,      1,    kHiddenFromHost, 0,     PercentOfRange, kEnvAttackLevel},
    {"kEnvReleaseTime",  "Rls.Time",      "EnvReleaseTime",  0,   1,    1,      1,    kHiddenFromHost, 0,     PercentOfRange, kEnvReleaseTime},
    {"kEnvReleaseCurve", "Rls.Curve",     "EnvReleaseCurve", -20, 20,   0,      0,    kHiddenFromHost, 0,     PercentOfRange, kEnvReleaseCurve},
    {"kEnvReleaseLevel", "Rls.Level",     "EnvReleaseLevel", 0,   1,    0,      0,    kHiddenFromHost, 0,     PercentOfRange, kEnvReleaseLevel},
    {"kImpuseGain",      "ImpulseGain",   "ImpulseGain",     -24, 24,   0,      0,    kHostVisible,    0,     Decibels,       kImpuseGain},
    {"kMonoLevel",       "Mono Level",    "MonoLevel",       0,   1,    1,      1,    kHostVisible,    0,     PercentOfRange, kMonoLevel},
    {"kMidBoost",        "Mid Boost",     "MidBoost",        -24, 6,    0,      0,    kHostVisible,    -2.9f, Decibels,       kMidBoost},
    {"kHighBoost",       "High Boost",    "HighBoost",       -12, 24,   0,      0,    kHostVisible,    1,     Decibels,       kHighBoost},
};
// clang-format on

float toEngineUnits(uint32_t id, float plain) {
    // The range of -12 to 12 semitones becomes -1 to 1 octave; 7 semitones give about 0.583.
    // Nothing is clamped here.
    if (id == kImpulsePitch)
        return plain / kSemitonesPerOctave;
    // 0 dB becomes the factor 1. The input and output gains pass unchanged because their rows
    // already hold factors from 0 to 2, and the two boosts stay in decibels, which is what
    // `BoostFilters::setGains` takes.
    return id == kImpuseGain ? fastmath::dbToGain(plain) : plain;
}

float toPlainValue(uint32_t id, float engineValue) {
    // Undoes the division above: 0.5 octaves come back as 6 semitones.
    if (id == kImpulsePitch)
        return engineValue * kSemitonesPerOctave;
    return id == kImpuseGain ? fastmath::gainToDb(engineValue) : engineValue;
}

}  // namespace Impulse
