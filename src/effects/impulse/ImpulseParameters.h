#pragma once

#include "framework/ParameterDefinition.h"

namespace Impulse {

/// The rows of the parameter table. Stored states rely on the order, and on the spelling of the string ids.
enum Parameter : uint32_t {
    kInputGain,
    kOutputGain,
    kDryWet,
    kPreDelay,
    kStereoWidth,
    kImpulsePitch,
    kLowPass,
    kHighPass,
    kEnvStartLevel,
    kEnvAttackTime,
    kEnvAttackCurve,
    kEnvAttackLevel,
    kEnvReleaseTime,
    kEnvReleaseCurve,
    kEnvReleaseLevel,
    kImpuseGain,
    kMonoLevel,
    kMidBoost,
    kHighBoost,
    kParameterCount,
};

extern const ParameterDefinition kParameters[kParameterCount];

/// The engine counts the pitch in octaves and the impulse gain as a factor; all other values are the plain ones.
float toEngineUnits(uint32_t id, float plain);
float toPlainValue(uint32_t id, float engineValue);

}  // namespace Impulse
