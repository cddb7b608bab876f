/*
 * Connects parameters, host tempo and bypass to a delay engine that does all the audio work. A
 * changed value passes `onParameterChanged` first, where the two cut-offs are kept apart and a
 * feedback reset is triggered, and reaches the engine through `applyParameter`. Tempo and bypass
 * are held by both the base class and the engine, so their setters must always update the two
 * together.
 */
#include "effects/modulation/CFXDelay.h"

#include "framework/ParameterText.h"

namespace {

using enum CFXDelay::Parameter;
using enum DisplayType;

/// The low-pass stays this factor above the high-pass.
constexpr double kCutOffSpacing = 1.3;

// The unit flag has no effect, since a division's name has no unit.
void formatDivision(float value, std::span<char> text, bool /*withUnit*/) {
    formatChoice(value, text, CFXDelay::kDivisionNames);
}

void formatType(float value, std::span<char> text, bool /*withUnit*/) {
    static constexpr std::array kNames{"Mono",      "Stereo",     "CrossOver",      "PingPong",
                                       "Mono Left", "Mono Right", "PingPong Stereo"};
    formatChoice(value, text, kNames);
}

// The division comes after the free time, so whenever all rows are applied the engine ends up following the tempo.
// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                             long name         short name     min    max    initial default                 skew
    {"#FX#kPad%iFX%iDelayTime",       "DelayTime",      "DelayTime",   0.01f, 1000,  137,    0,     kHiddenFromHost, 0,  Milliseconds,   kTime},
    {"#FX#kPad%iFX%iDelayTimeSynced", "DelayTime",      "DelayTimeS",  0,     17,    2,      2,     kHiddenFromHost, 0,  Integer,        kDivision, formatDivision},
    {"#FX#kPad%iFX%iDelayFeedback",   "Feedback",       "DelayFB",     0,     1,     0.5f,   0.5f,  kHostVisible,    0,  PercentOfRange, kFeedback},
    {"#FX#kPad%iFX%iDelayType",       "Type",           "DelayType",   0,     7,     3,      3,     kHiddenFromHost, 0,  Integer,        kType, formatType},
    {"#FX#kPad%iFX%iDelayLPF",        "LPF",            "DelayLPF",    10,    22050, 22050,  22050, kHostVisible,    20, Hertz,          kLowPass},
    {"#FX#kPad%iFX%iDelayHPF",        "HPF",            "DelayHPF",    10,    22050, 10,     10,    kHostVisible,    20, Hertz,          kHighPass},
    {"#FX#kPad%iFX%iDelayMIX",        "Mix",            "DelayMix",    0,     1,     0.3f,   0.3f,  kHostVisible,    0,  PercentOfRange, kMix},
    {"#FX#kPad%iFX%iDelayVDepth",     "Modulation",     "DelayMod",    0,     1,     0,      0,     kHostVisible,    0,  PercentOfRange, kModulation},
    {"#FX#kPad%iFX%iDelayQ",          "Ghost Q",        "Ghost Q",     0,     1,     0,      0,     kHostVisible,    0,  PercentOfRange, kGhostQ},
    {"#FX#kPad%iFX%iDelayLOFI",       "Lofi",           "DelayLofi",   -1,    1,     0,      0,     kHostVisible,    0,  PercentOfRange, kLofi},
    {"#FX#kPad%iFX%iDelayFBKill",     "Reset Feedback", "DelayFBKill", 0,     1,     0,      0,     kHostVisible,    0,  Switch,         kResetFeedback},
    {"#FX#kPad%iFX%iDelaySwing",      "Shift",          "Shift",       -1,    1,     0,      0,     kHostVisible,    0,  PercentOfRange, kShift},
};
// clang-format on

}  // namespace

CFXDelay::CFXDelay() : CInsertFX({.name = "Delay", .parameters = kParameters}) {
    // Gives the engine its sample rate and silence timeout before construction is finished. Within
    // this constructor the call reaches this class's own version.
    onSampleRateChanged();
    finishConstruction();
}

void CFXDelay::render(const Block& block) {
    // A steady tempo costs one comparison a block. One that `setTempo` refuses is tried again with
    // each block, while the last accepted tempo stays in force.
    if (block.transport.tempo != getTempo())
        setTempo(block.transport.tempo);
    engine.process(block.in, block.out, block.frames);
}

void CFXDelay::setTempo(float bpm) {
    // Zero is passed on, although other unusable values are not. Returning before either call
    // keeps the base class and the engine at the same tempo.
    if (bpm != 0.0f && !isUsableTempo(bpm))
        return;
    CInsertFX::setTempo(bpm);
    engine.setTempo(bpm);
}

void CFXDelay::setBypass(bool on) {
    CInsertFX::setBypass(on);
    engine.setBypass(on);
}

double CFXDelay::getTailFrames() const {
    libFX::libFXDelay::Values values{};
    // Parameter ids serve as indices into `values`, so the table needs a row for each index from 0
    // on. The values come from the parameters, not from the engine, which may not have heard of
    // the latest change.
    for (size_t id = 0; id < values.size(); ++id)
        values[id] = getParameter(static_cast<int>(id))->getValue();
    return libFX::libFXDelay::ringFrames(values, getTempo(), getSampleRate());
}

void CFXDelay::endTail() {
    CInsertFX::endTail();
    engine.resume();
}

void CFXDelay::onSampleRateChanged() {
    engine.setSampleRate(getSampleRate());
    // Half a second, counted in samples: 22050 at 44100 Hz. It has to be set again whenever the
    // rate changes.
    engine.setSilenceTimeout(fastmath::toInt(getSampleRate() * 0.5));
}

void CFXDelay::onParameterChanged(ParameterProperty* parameter) {
    const float value = parameter->getValue();
    switch (parameter->numericId) {
    // The cut-off that is being moved stops at its limit; the other one stays.
    case kLowPass:
        // With the high-pass at 1000 Hz, a low-pass moved to 1100 Hz is set to 1300 Hz.
        if (const auto lowest = static_cast<float>(getParameter(kHighPass)->getValue() * kCutOffSpacing); value < lowest)
            parameter->setValueFrom(this, lowest);
        break;
    case kHighPass:
        // The same spacing seen from the other side: with the low-pass at 22050 Hz, the high-pass
        // stops at about 16961 Hz.
        if (const auto highest = static_cast<float>(getParameter(kLowPass)->getValue() / kCutOffSpacing); value > highest)
            parameter->setValueFrom(this, highest);
        break;
    // Of a press and a release within one block, the engine only hears of the release.
    case kResetFeedback:
        // Acts at once on the press, and the release needs nothing here.
        if (value > 0.5f)
            reset();
        break;
    }
    // Comes last so that the base class gets the parameter after any correction. `value` still
    // holds what was asked for before it.
    CInsertFX::onParameterChanged(parameter);
}
