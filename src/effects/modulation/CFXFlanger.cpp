/*
 * Sends each side through its own delay line with feedback, sweeps the delays with one sine and
 * mixes the result with the input. `render` keeps a fixed order: follow the tempo, write the
 * delayed sound to `block.out`, count the tail on it, then mix in place. Most parameters are
 * stored as plain members that the next block reads, while those of the sweep go on to `applyRate`
 * or `applyPhase`. A converter maps the ids of an older layout to the current parameters.
 */
#include "effects/modulation/CFXFlanger.h"

#include "dsp/Interpolation.h"
#include "dsp/TailLength.h"
#include "framework/CInserFXPPIDConverter.h"

namespace {

using DSP::DELAY::cwaveguide;
using enum CFXFlanger::Parameter;
using enum DisplayType;

constexpr DisplayType kNoUnit{15};
constexpr double kShortestBaseMs = 10.0;
constexpr float kLongestDelay = 22050.0f;  // samples
// Keeps a fading feedback loop out of the denormal range, where many processors compute slowly. It
// is far too small to hear, yet well above the smallest normal float of about 1.2e-38.
constexpr double kDenormalGuard = 1e-19;

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                                long name                   short name          min      max    initial default             skew
    {"#FX#kPad%iFX%iFlangerTime",        "Flanger Time",             "Flanger Time",     0.01f,   50,    2.5f,  2.5f,  kHostVisible,    10, Milliseconds,   kTime},
    {"#FX#kPad%iFX%iFlangerFeedback",    "Flanger Feedback",         "Flanger Feedback", -0.95f,  0.95f, 0,     0,     kHostVisible,    0,  PercentOfRange, kFeedback},
    {"#FX#kPad%iFX%iFlangerLFOSpeed!",   "Flanger LFO Speed",        "LFO Speed",        0.0001f, 10,    0.2f,  0.2f,  kHostVisible,    10, Hertz,          kSpeed},
    {"#FX#kPad%iFX%iFlangerLFODepth!",   "Flanger LFO Depth",        "LFO Depth",        0,       0.96f, 0.96f, 0.96f, kHostVisible,    0,  PercentOfRange, kDepth},
    {"#FX#kPad%iFX%iFlangerSpread!",     "Flanger Stereo Sprd",      "Stereo Spread",    0,       1,     0,     0,     kHostVisible,    0,  PercentOfRange, kSpread},
    {"#FX#kPad%iFX%iFlangerMIX!",        "Flanger Mix",              "Flanger MIX",      0,       1,     0.5f,  0.5f,  kHostVisible,    0,  PercentOfRange, kMix},
    {"#FX#kPad%iFX%iFlangerPhaseFB",     "Flanger PhaseFeedback",    "Phase FB",         0,       1,     0,     0,     kHiddenFromHost, 0,  Switch,         kFeedbackPhase},
    {"#FX#kPad%iFX%iFlangerPhaseOutput", "Flanger Phase Output",     "Phase Outout",     0,       1,     0,     0,     kHiddenFromHost, 0,  Switch,         kOutputPhase},
    {"#FX#kPad%iFX%iFlangerGain",        "Flanger Phase Output",     "Output",           0,       2,     1,     1,     kHiddenFromHost, 0,  GainInDecibels, kGain},
    {"#FX#kPad%iFX%iFlangerSync",        "Flanger Sync",             "Sync",             0,       1,     0,     0,     kHostVisible,    0,  Switch,         kSync},
    {"#FX#kPad%iFX%iFlangerPhase",       "Flanger Phase",            "Phase",            -180,    180,   0,     0,     kHostVisible,    0,  kNoUnit,        kPhase,       formatOneDecimal},
    {"#FX#kPad%iFX%iFlangerLFOSpeedSnc", "Flanger LFO Speed Synced", "LFO Speed Synced", 0,       29,    4,     4,     kHostVisible,    1,  Integer,        kSpeedSynced, formatSyncRateName},
};
// clang-format on

/// The older layout stored four values under each other's names. Its other ids are still in use.
constexpr std::pair<const char*, CFXFlanger::Parameter> kOlderIds[] = {
    {"#FX#kPad%iFX%iFlangerSpread", kMix},
    {"#FX#kPad%iFX%iFlangerMIX", kSpeed},
    {"#FX#kPad%iFX%iFlangerLFOSpeed", kDepth},
    {"#FX#kPad%iFX%iFlangerLFODepth", kSpread},
};

// Below one sample, a delay would ask for input that `circulate` has not written yet.
float limitDelay(float samples) {
    return std::min(std::max(samples, 1.0f), kLongestDelay);
}

/// The line's content `delay` samples behind its write position.
inline float read(const cwaveguide& line, float delay) {
    const int length = line.length();
    double position = line.position() - static_cast<double>(delay);
    // One length is added at most, so a delay must not exceed the line. At position 100 of a line
    // of 1000, a delay of 300 gives -200 and so reads at 800.
    if (position < 0.0)
        position += length;
    const int i = static_cast<int>(position);
    const float fraction = static_cast<float>(position) - static_cast<float>(i);

    const float* x = line.start();
    // The cubic needs one sample before `i` and two behind it. Away from the ends of the buffer
    // they lie side by side and need no division.
    if (i >= 1 && i + 2 < length) [[likely]]
        return catmullRom(x[i - 1], x[i], x[i + 1], x[i + 2], fraction);
    // Near the ends the neighbours wrap around: with a length of 1000 and `i` at 998, it reads
    // 997, 998, 999 and 0.
    return catmullRom(x[(i + length - 1) % length], x[i], x[(i + 1) % length], x[(i + 2) % length], fraction);
}

/// One sample through a line and its feedback path.
inline float circulate(cwaveguide& line, float input, float delay, float feedback) {
    // Reads before it writes, so the delayed value can't contain the present input. It is returned
    // at full level; `feedback` scales only what goes back into the line.
    const float delayed = read(line, delay);
    line.write(static_cast<float>(input + feedback * delayed + kDenormalGuard));
    return delayed;
}

}  // namespace

class CFXFlanger::CFlangerFXPPIDConverter final : public CInserFXPPIDConverter {
public:
    using CInserFXPPIDConverter::CInserFXPPIDConverter;

    std::string convertId(std::string_view storedId) const override {
        std::string id = CInserFXPPIDConverter::convertId(storedId);
        // Compares after the base class has converted the id, and returns at the first match so
        // that a replaced id isn't replaced again. The older "FlangerSpread" becomes
        // "FlangerMIX!", the mix; the exclamation mark keeps current ids apart from older ones.
        // The rows of `kParameters` must stay in the order of the enum, which is the index here.
        for (const auto& [olderId, parameter] : kOlderIds)
            if (id == numberedId(olderId))
                return numberedId(kParameters[parameter].idFormat);
        return id;
    }
};

CFXFlanger::CFXFlanger() : CInsertFX({.name = "Flanger", .parameters = kParameters}) {
    lfo.setWaveform(LfoWaveform::Sine);
    finishConstruction();
}

void CFXFlanger::render(const Block& block) {
    followTempo(block.transport);
    renderDelayed(block);
    // Must come before the mix, or the dry input would count as tail.
    tail.countFrames(block.out, block.frames);
    mixWithDry(block);
}

void CFXFlanger::renderDelayed(const Block& block) {
    // Worked out once a block, so a new time takes effect with the next block. A `delayTime` of
    // 12.5 ms at 44100 Hz gives 551.25 samples.
    const float base = limitDelay(static_cast<float>(getSampleRate() * 0.001 * delayTime));
    const float rightFeedback = feedbackInvertRight ? -feedback : feedback;
    for (int i = 0; i < block.frames; ++i) {
        // Swings around the base by the depth's share of it: 551.25 samples at a depth of 0.96
        // sweep from about 22 to 1080.
        const float swing = base * static_cast<float>(lfo.nextSine() * depth);
        const float leftDelay = limitDelay(base + swing);
        // Blends between following the left side and mirroring it. At 0 both delays are equal, at
        // 1 the right one falls while the left one rises, and at 0.5 the two swings cancel and the
        // right one stays at the base, as long as no limit applies.
        const float rightDelay = limitDelay(static_cast<float>((base - swing) * stereo + leftDelay * (1.0 - stereo)));
        block.out.left[i] = circulate(leftLine, block.in.left[i], leftDelay, feedback);
        block.out.right[i] = circulate(rightLine, block.in.right[i], rightDelay, rightFeedback);
    }
}

void CFXFlanger::mixWithDry(const Block& block) const {
    // In the middle, both are at full level.
    const float dry = std::clamp(2.0f * (1.0f - mix), 0.0f, 1.0f);
    // A mix of 0.75 gives the delayed sound at full level and the input at half. Inversion flips
    // only the delayed part, which turns the peaks of the comb into notches.
    const float wet = std::clamp(2.0f * mix, 0.0f, 1.0f) * (wetInvert ? -1.0f : 1.0f);
    const float level = gain;
    for (const auto& [in, out] : {std::pair{block.in.left, block.out.left}, {block.in.right, block.out.right}})
        for (int i = 0; i < block.frames; ++i)
            out[i] = (in[i] * dry + out[i] * wet) * level;
}

void CFXFlanger::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kTime:
        // The parameter is added to the shortest base: 2.5 ms gives 12.5 ms.
        delayTime = kShortestBaseMs + value;
        break;
    case kFeedback:
        feedback = value;
        break;
    case kSpeed:
        rate.freeRate = value;
        applyRate();
        break;
    case kDepth:
        depth = value;
        break;
    case kSpread:
        setStereo(value);
        break;
    case kMix:
        mix = value;
        break;
    case kFeedbackPhase:
        feedbackInvertRight = value != 0.0f;
        break;
    case kOutputPhase:
        wetInvert = value != 0.0f;
        break;
    case kGain:
        gain = value;
        break;
    case kSync:
        rate.syncOn = value > 0.5f;
        // Runs each time the switch is applied as off, even if it was off before: the sweep starts
        // again from phase 0. `setStereo` gets its own current value, just to apply the phase
        // again.
        if (!rate.syncOn) {
            lfo.restart();
            lfo.setPhase(0.0);
            setStereo(stereo);
        }
        // Needs the new `syncOn`, which decides with the other fields of `rate` how fast the sweep
        // runs.
        applyRate();
        break;
    case kPhase:
        phaseAngle = degreesToRadians(value);
        if (std::abs(value) < kRestartingPhase)
            lfo.restart();
        // Comes after the restart, so that the new angle is applied to the restarted sweep.
        applyPhase();
        break;
    case kSpeedSynced:
        rate.syncIndex = toSyncCode(value);
        applyRate();
        break;
    }
}

// A spread below `kRestartingSpread` restarts the sweep with every call; a larger one lets it run
// on.
void CFXFlanger::setStereo(float spread) {
    stereo = spread;
    if (spread < kRestartingSpread)
        lfo.restart();
    applyPhase();
}

void CFXFlanger::onReset() {
    lfo.restart();
    // With strong feedback the lines would go on sounding long after a reset if they kept their
    // content.
    leftLine.clear();
    rightLine.clear();
}

void CFXFlanger::setTempo(float bpm) {
    // An unusable tempo changes nothing, so the sweep keeps the rate it had.
    if (!isUsableTempo(bpm))
        return;
    CInsertFX::setTempo(bpm);
    applyRate();
}

std::unique_ptr<IIDConverter> CFXFlanger::createIdConverter() const {
    return std::make_unique<CFlangerFXPPIDConverter>(getPadIndex(), getFxSlot(), isLoadingPreset());
}

double CFXFlanger::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    const double base = limitDelay(static_cast<float>(getSampleRate() * 0.001 * (kShortestBaseMs + value(kTime))));
    // The sine swings the delay by up to the depth's share of the base; the cubic reads two samples further.
    const double longest = std::min(base * (1.0 + std::abs(value(kDepth))), double{kLongestDelay}) + 2.0;
    const double feedback = std::abs(value(kFeedback));
    // Repeats that all add up approach 1 / (1 - feedback) times the input: 20 times at 0.95. The
    // limit on `feedback` prevents a division by zero, and a gain below 1 counts as 1, so it never
    // shortens the tail.
    const double level = std::max(1.0f, std::abs(value(kGain))) / (1.0 - std::min(feedback, 0.999999));
    return Tail::ofLoop(feedback, longest, level) + longest;
}
