#include "effects/distortion/CFXBitcrusher.h"

#include "dsp/TailLength.h"

namespace {

using enum CFXBitcrusher::Parameter;
using enum DisplayType;

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                         long name      short name     min  max    initial default             skew
    {"#FX#kPad%iFX%iCrusherBits", "CrusherBits", "CrusherBits", 0,   1,     1,     1,     kHostVisible, 0, PercentOfRange, kBits},
    {"#FX#kPad%iFX%iCrusherRate", "CrusherRate", "CrusherRate", 100, 44100, 24000, 24000, kHostVisible, 0, Hertz,          kRate},
    {"#FX#kPad%iFX%iCrusherMix",  "CrusherMix",  "CrusherMix",  0,   1,     1,     1,     kHostVisible, 0, PercentOfRange, kMix},
};
// clang-format on

}  // namespace

CFXBitcrusher::CFXBitcrusher() : CInsertFX({.name = "BitCrusher", .parameters = kParameters}) {
    finishConstruction();
}

double CFXBitcrusher::getTailFrames() const {
    // The sample-and-hold steps on at least a hundredth of a sample at 44100 Hz.
    constexpr double kLongestHoldAt44100 = 100.0;
    return kLongestHoldAt44100 * getSampleRate() / 44100.0 + 1.0;
}
