/*
 * Places a reverb of fixed room size behind a pre-delay counted in note values. The pre-delay
 * depends on both the chosen note and the tempo, so a change of either goes through
 * updatePreDelay, which works it out anew from the two. getTailFrames repeats the conversions of
 * applyParameter on the parameters' present values, so a conversion changed in one has to change
 * in the other.
 */
#include "effects/reverb/CFXGatedReverb.h"

#include "framework/ParameterText.h"

namespace {

using enum CFXGatedReverb::Parameter;
using enum DisplayType;

// ringFrames takes this as a comb feedback of -0.2 * 0.28 + 0.7 = 0.644.
constexpr float kRoomSize = -0.2f;
// Full Damp gives the combs' low-pass 2.4 * 0.4 = 0.96 of its own past, just under the 1 from
// which ringFrames reports an endless tail.
constexpr double kDampScale = 2.4;
constexpr double kShareOfNote = 0.9;
constexpr float kUnknownNoteMs = 100.0f;

/// In quarter notes.
// clang-format off
constexpr double kNoteLengths[] = {
    0.125,         0.25,         0.5,         1.0,
    0.125 * 1.5,   0.25 * 1.5,   0.5 * 1.5,   1.5,
    0.125 * 2 / 3, 0.25 * 2 / 3, 0.5 * 2 / 3, 0.6666667f,
};
// clang-format on
static_assert(std::size(kNoteLengths) == std::size(CFXGatedReverb::kNoteNames));

void formatNote(float value, std::span<char> text, bool /*withUnit*/) {
    formatChoice(value, text, CFXGatedReverb::kNoteNames);
}

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                          long name          short name      min max initial default            skew
    {"#FX#kPad%iFX%iGatedRevTime", "Gated Rev.Time",  "GatdRevTime",  0,  11, 2,     2,     kHostVisible, 0, Integer,        kTime, formatNote},
    {"#FX#kPad%iFX%iReverbDamp",   "Gated Rev.Damp",  "GatdRevDamp",  0,  1,  0.01f, 0.01f, kHostVisible, 0, PercentOfRange, kDamp},
    {"#FX#kPad%iFX%iHPFilter",     "Gated Rev.Color", "GatdRevColor", 0,  1,  0,     0,     kHostVisible, 0, PercentOfRange, kColor},
    {"#FX#kPad%iFX%iReverbMix",    "Gated RevMix",    "GatdRevMix",   0,  1,  0.3f,  0.3f,  kHostVisible, 0, PercentOfRange, kMix},
};
// clang-format on

float noteMilliseconds(int index, float bpm) {
    if (index < 0 || index >= std::ssize(kNoteLengths))
        return kUnknownNoteMs;
    return static_cast<float>(60000.0f / bpm * kNoteLengths[index]);
}

// An eighth at 120 bpm lasts 60000 / 120 * 0.5 = 250 ms, which makes a pre-delay of 225 ms. The
// frames are counted at the engine's fixed rate, not the host's. An index outside the table gives
// 90 ms at any tempo.
int preDelayFrames(int index, float bpm) {
    const auto milliseconds = static_cast<float>(noteMilliseconds(index, bpm) * kShareOfNote);
    return fastmath::toInt(milliseconds * FixedRateAdapter::kEngineRate * 0.001);
}

}  // namespace

CFXGatedReverb::CFXGatedReverb() : ReverbEffect({.name = "Gated Reverb", .parameters = kParameters}, TapMode::Plain) {
    engine.setRoomSize(kRoomSize);
    finishConstruction();
}

void CFXGatedReverb::setTempo(float bpm) {
    // The note's length is divided by the tempo, so a tempo of 0 must not get that far.
    if (!isUsableTempo(bpm))
        return;
    // The base class takes the tempo first, because updatePreDelay reads it back through getTempo.
    CInsertFX::setTempo(bpm);
    updatePreDelay();
}

void CFXGatedReverb::updatePreDelay() {
    engine.setPreDelay(preDelayFrames(noteIndex, getTempo()));
}

double CFXGatedReverb::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    return ringFramesAtHostRate({.roomSize = kRoomSize,
                                 .damp = static_cast<float>(value(kDamp) * kDampScale),
                                 .colour = value(kColor),
                                 .preDelayFrames = preDelayFrames(toWholeNumber(value(kTime)), getTempo())},
                                value(kMix));
}

void CFXGatedReverb::render(const Block& block) {
    followTempo(block.transport);
    ReverbEffect::render(block);
}

void CFXGatedReverb::onReset() {
    engine.endTail();
    ReverbEffect::onReset();
}

void CFXGatedReverb::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kTime:
        // Kept so that a later change of tempo can work out the pre-delay without a new parameter
        // value.
        noteIndex = toWholeNumber(value);
        updatePreDelay();
        break;
    case kDamp:
        engine.setDamp(static_cast<float>(value * kDampScale));
        break;
    case kColor:
        engine.setColour(value);
        break;
    case kMix:
        setMix(value);
        break;
    }
}
