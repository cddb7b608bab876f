/*
 * Runs one of three modulation effects while a shared LFO sweeps its rate and strength. Rendering
 * goes in short chunks: the LFO advances, its last value is turned into a rate and a strength, and
 * the selected effect writes its pure signal to the output; the dry signal is blended in once the
 * whole block is done. LFO restarts pass through one shared countdown of frames, which grid
 * alignment or a note sets and the LFO loop uses up.
 */
#include "effects/modulation/CFXModMaster.h"

#include "CORE/Format.h"
#include "dsp/TailLength.h"
#include "effects/modulation/SyncDivisions.h"
#include "framework/ParameterText.h"

#include <utility>

namespace {

using DSP::FX::CFXRingMod;
using DSP::FX::CVibrato;
using enum CFXModMaster::Parameter;
using enum DisplayType;

// At 44100 Hz this is about a millisecond, so the swept settings are renewed some 1000 times a
// second.
constexpr int kChunkFrames = 44;  // rate and strength follow the LFO in steps of this length
constexpr float kLowestHz = 0.01f;
constexpr float kCarrierRangeHz = 16000.0f;
constexpr float kPanRangeHz = 100.0f;

constexpr std::array kShapeNames{"Sine", "Tri", "Ramp Down", "Ramp Up", "Dbl Sine", "AbsDblSine"};
// Indexed by Shape, as kShapeNames is, so the three orders must agree. RampUp borrows the RampDown
// waveform, and advanceLfo flips its sign.
constexpr std::array kWaveforms{LfoWaveform::Sine,     LfoWaveform::Triangle,   LfoWaveform::RampDown,
                                LfoWaveform::RampDown, LfoWaveform::DoubleSine, LfoWaveform::AbsDoubleSine};

void formatShape(float value, std::span<char> text, bool /*withUnit*/) {
    formatChoice(value, text, kShapeNames);
}

void formatLfoRate(ParameterProperty*, float hertz, std::span<char> text, bool withUnit, void* syncParameter) {
    if (!syncParameter)
        Core::formatTo(text, "Error");
    else if (static_cast<const ParameterProperty*>(syncParameter)->getBoolValue())
        Core::formatTo(text, "%s", divisionName(divisionOfRate(hertz)));
    else
        Core::formatTo(text, hertz < 1.0f ? "%0.3f%s" : "%.2f%s", hertz, withUnit ? "Hz" : "");
}

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                             long name          short name  min max initial default             skew
    {"#FX#kPad%iFX%iRingModFreq",     "Mod Freq.",       "ModFRQ",   0,  1,   0.1f, 0.1f, kHostVisible,    0,  PercentOfRange, kFrequency},
    {"#FX#kPad%iFX%iRingModStrth",    "Mod Strngth",     "ModStr",   0,  1,   0.5f, 0.5f, kHostVisible,    0,  PercentOfRange, kStrength},
    {"#FX#kPad%iFX%iRingModLFOStrth", "Mod LFO->Rate",   "MLFORate", 0,  1,   0,    0,    kHostVisible,    0,  PercentOfRange, kLfoToRate},
    {"#FX#kPad%iFX%iRingLFOAmntStr",  "Mod LFO->Strgth", "MLFOStr",  0,  1,   0,    0,    kHostVisible,    0,  PercentOfRange, kLfoToStrength},
    {"#FX#kPad%iFX%iRingModMode",     "Mod Mode",        "ModMode",  0,  3,   0,    0,    kHostVisible,    0,  Integer,        kMode},
    {"#FX#kPad%iFX%iRingModLShape",   "Mod LFO Shape",   "LFOShp",   0,  5,   0,    0,    kHostVisible,    0,  Integer,        kLfoShape, formatShape},
    {"#FX#kPad%iFX%iRingModLPhase",   "Mod LFO Phase",   "LFOPhs",   0,  1,   0,    0,    kHostVisible,    0,  PercentOfRange, kLfoPhase},
    {"#FX#kPad%iFX%iRingModLRate",    "Mod LFO Rate",    "LFORte",   0,  100, 3,    3,    kHostVisible,    50, Hertz,          kLfoRate},
    {"#FX#kPad%iFX%iRingModLSync",    "Mod LFO Sync",    "LFOSnc",   0,  1,   0,    0,    kHiddenFromHost, 0,  Switch,         kLfoSync},
    {"#FX#kPad%iFX%iRingModLRtgr",    "Mod LFO Rtgr",    "LFORtg",   0,  2,   0,    0,    kHiddenFromHost, 0,  Integer,        kLfoRetrigger},
    {"#FX#kPad%iFX%iRingModMix",      "Mix",             "Mix",      0,  1,   1,    1,    kHostVisible,    0,  PercentOfRange, kMix},
    {"#FX#kPad%iFX%iRingModLOffset",  "Mod LFO Offset",  "LFOOfst",  -1, 1,   0,    0,    kHostVisible,    0,  PercentOfRange, kLfoOffset},
};
// clang-format on

}  // namespace

CFXModMaster::CFXModMaster() : CInsertFX({.name = "Wobb Lex", .parameters = kParameters}) {
    getParameter(kLfoRate)->displayCallbackWithData = formatLfoRate;
    getParameter(kLfoRate)->userData = getParameter(kLfoSync);
    finishConstruction();
}

void CFXModMaster::render(const Block& block) {
    modLfo.setTempo(block.transport.tempo);
    alignToGrid(block.transport);
    for (int start = 0; start < block.frames; start += kChunkFrames) {
        const int end = std::min(start + kChunkFrames, block.frames);
        advanceLfo(end - start);
        // Both updates must follow advanceLfo, since they read the lfoValue it leaves, and precede
        // renderMode, which uses the settings they push into the effect.
        updateRate();
        updateStrength();
        renderMode(block, start, end);
    }

    const float wet = mix;
    // The output holds the pure effect at this point and the input is read once more, so the two
    // must not share memory: a mix of 0 could then no longer bring back the dry signal.
    for (const auto& [in, out] : {std::pair{block.in.left, block.out.left}, {block.in.right, block.out.right}})
        for (int i = 0; i < block.frames; ++i)
            out[i] = in[i] + (out[i] - in[i]) * wet;
    tail.countFrames(block.out, block.frames);
}

// Keeps the synced LFO in step with the song by counting down to the next multiple of the
// division. It acts only while the transport plays with sync on; when that state has just begun, a
// countdown left from before is dropped so that a new one is worked out.
void CFXModMaster::alignToGrid(const TransportInfo& transport) {
    const bool wasPlaying = std::exchange(syncWasPlaying, transport.playing && syncOn);
    if (!syncWasPlaying)
        return;
    if (!wasPlaying)
        restartCountdown = kNoRestart;

    const double period = divisionFrames(divisionOfRate(lfoRate), transport.tempo, getSampleRate());
    const double position = transport.samplePosition;
    // A countdown still running is left alone unless the song position has moved more than a
    // period since the last alignment, as after a jump. Once a restart has happened the countdown
    // is back at kNoRestart, and the next block aligns again.
    if (period > 0.0 && (restartCountdown == kNoRestart || std::abs(lastAlignPosition - position) > period)) {
        lastAlignPosition = position;
        // With a period of 22050 and a position of 30000, 7950 frames of the period have passed
        // and 14100 remain. Right on the grid the difference is a whole period, which the outer
        // fmod turns into 0, so the restart falls on the first frame of the block.
        restartCountdown = fastmath::toInt(std::fmod(period - std::fmod(std::trunc(position), period), period));
    }
}

void CFXModMaster::advanceLfo(int frames) {
    double last = 0.0;
    for (int i = 0; i < frames; ++i) {
        // kNoRestart is -1 and i starts at 0, so an idle countdown never matches.
        if (i == restartCountdown) [[unlikely]]
            modLfo.restart();
        last = modLfo.nextValue();
    }
    // A countdown of 50 is 6 after a chunk of 44, and the restart then comes at frame 6 of the
    // next chunk. Stopping at kNoRestart keeps a spent countdown idle.
    restartCountdown = std::max(restartCountdown - frames, kNoRestart);

    // Only the last LFO value of the chunk counts. The offset is already in lfoScale and lfoBias,
    // and the sign is flipped after it, so for RampUp a positive offset pushes the sweep down.
    const auto value = static_cast<float>((static_cast<float>(last) * lfoScale + lfoBias) * 0.9);
    lfoValue = shape == Shape::RampUp ? -value : value;
}

void CFXModMaster::renderMode(const Block& block, int start, int end) {
    const auto eachFrame = [&](auto processFrame) {
        for (int i = start; i < end; ++i)
            processFrame(block.in.left[i], block.in.right[i], &block.out.left[i], &block.out.right[i]);
    };
    switch (mode) {
    case Mode::RingMod:
        eachFrame([this](float left, float right, auto... out) { ringMod.processSampleStereo(&left, &right, out...); });
        break;
    case Mode::AutoPan:
        eachFrame([this](auto... frame) { panner.processFrame(frame...); });
        break;
    case Mode::FreqMod:
        eachFrame([this](auto... frame) { vibrato.processStereoFrame(frame...); });
        break;
    case Mode::FreqModNasty:
        eachFrame([this](auto... frame) { vibrato.processStereoFrameDual(frame...); });
        break;
    }
}

// Maps lfoValue from -1..1 to 0..1 first, so a positive amount only raises the setting. A setting
// of 0.5 with an amount of 0.5 gives 0.975 at an lfoValue of 0.9, and 0.525 at -0.9.
float CFXModMaster::swept(float setting, float lfoAmount) const {
    return std::clamp(static_cast<float>(setting + lfoAmount * (lfoValue * 0.5 + 0.5)), 0.0f, 1.0f);
}

void CFXModMaster::updateRate() {
    const float position = swept(frequencyValue, lfoToRate);
    // The cube gives low rates more of the range: a position of 0.5 is 0.125 of it, about 2000 Hz
    // for the carrier and 12.5 Hz for the panner. Adding kLowestHz keeps the rate above zero.
    const float cube = position * position * position;
    if (mode == Mode::RingMod)
        ringMod.setParameter(CFXRingMod::kFrequency, cube * kCarrierRangeHz + kLowestHz);
    else if (mode == Mode::AutoPan)
        panner.setFrequency(cube * kPanRangeHz + kLowestHz);
    else
        vibrato.setParameter(CVibrato::kRate, cube * kCarrierRangeHz + kLowestHz);
}

void CFXModMaster::updateStrength() {
    const float strength = swept(strengthValue, lfoToStrength);
    if (mode == Mode::RingMod)
        ringMod.setParameter(CFXRingMod::kStrength, strength);
    else if (mode == Mode::AutoPan)
        panner.setDepth(strength);
    else
        vibrato.setParameter(CVibrato::kDepth, strength);
}

void CFXModMaster::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kFrequency:
        frequencyValue = value;
        updateRate();
        break;
    case kStrength:
        strengthValue = value;
        updateStrength();
        break;
    case kLfoToRate:
        lfoToRate = value;
        break;
    case kLfoToStrength:
        lfoToStrength = value;
        break;
    case kMode:
        mode = static_cast<Mode>(toWholeNumber(value));
        // The rate goes to the effect of the new mode, so mode has to be set first. The strength
        // follows in the next chunk that render works on.
        updateRate();
        vibrato.restartLfos();
        break;
    case kLfoShape:
        shape = static_cast<Shape>(toWholeNumber(value));
        modLfo.setWaveform(kWaveforms[static_cast<size_t>(shape)]);
        break;
    case kLfoPhase:
        modLfo.setPhase(value);
        break;
    case kLfoRate:
        lfoRate = value;
        applyLfoRate();
        break;
    case kLfoSync:
        syncOn = value > 0.5f;
        applyLfoRate();
        break;
    case kLfoRetrigger:
        retriggerMode = value <= 0.5f ? Retrigger::Off : value <= 1.5f ? Retrigger::FirstNote : Retrigger::EveryNote;
        break;
    case kMix:
        mix = value;
        break;
    case kLfoOffset:
        // The scale shrinks as the bias grows, which keeps the sum within -1..1 for an LFO of that
        // range. An offset of 0.5 gives a bias of 0.225 and a scale of 0.55, hence -0.325..0.775.
        lfoBias = 0.5f * (0.9f * value);
        lfoScale = 1.0f - std::abs(0.9f * value);
        break;
    }
}

void CFXModMaster::applyLfoRate() {
    if (syncOn) {
        // Division 0 means a free-running LFO, so the divisions are passed on counting from 1.
        // Dropping the countdown makes alignToGrid work out a new one for the changed period.
        modLfo.setSyncDivision(divisionOfRate(lfoRate) + 1);
        restartCountdown = kNoRestart;
    } else {
        modLfo.setSyncDivision(0);
        modLfo.setFrequency(lfoRate);
    }
}

void CFXModMaster::onParameterChanged(ParameterProperty* parameter) {
    CInsertFX::onParameterChanged(parameter);
    if (parameter->numericId == kLfoSync)
        getParameter(kLfoRate)->notifyListeners();  // its text turns from hertz into a note, or back
}

void CFXModMaster::onNoteEvent(bool isNoteOn, int frame) {
    // heldNotes is tested before this note is counted, so FirstNote restarts only when nothing was
    // held. A negative frame asks for no restart.
    if (isNoteOn && (retriggerMode == Retrigger::EveryNote || (retriggerMode == Retrigger::FirstNote && !heldNotes)))
        restartCountdown = std::max(frame, kNoRestart);
    // The floor of 0 keeps a surplus note-off from making the count negative, which would stop the
    // next note from passing as the first.
    heldNotes = std::max(heldNotes + (isNoteOn ? 1 : -1), 0);
}

void CFXModMaster::onReset() {
    ringMod.reset();
    panner.reset();
    vibrato.reset();
    modLfo.restart();
    heldNotes = 0;
}

void CFXModMaster::onSampleRateChanged() {
    const float rate = getSampleRate();
    ringMod.setSampleRate(rate);
    panner.setSampleRate(rate);
    vibrato.setSampleRate(rate);
    modLfo.setSampleRate(rate);
}

double CFXModMaster::getTailFrames() const {
    // Only the vibrato holds anything back: a sine sweeps its reading up to twice its deepest.
    constexpr double kLongestVibratoMs = 2 * 25.0;
    // The mode is not considered, so the ring modulator and the panner report the same length. At
    // 44100 Hz it is 2205 frames plus 2.
    return kLongestVibratoMs * getSampleRate() * 0.001 + 2.0;
}
