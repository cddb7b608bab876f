/*
 * Sends each side through its own swept phaser channel and blends the result with the dry signal
 * under a gliding gain. Both channels read one shared settings object, which the parameter handler
 * fills, so they differ only in their own state and in the phase of their sweeps. Rate and phases
 * are derived from several parameters and are recomputed whenever one of these changes; the rate
 * also follows the tempo.
 */
#include "effects/modulation/CFXPhaser.h"

#include "dsp/TailLength.h"

namespace {

using enum CFXPhaser::Parameter;
using enum DisplayType;

constexpr DisplayType kNoUnit{15};
constexpr int kTailFrames = 100;

// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                            long name             short name      min    max initial default              skew
    {"#FX#kPad%iFX%iPhaserSpeed",    "Phaser Time",        "PhaserTime",   0.01f, 10,  0.2f,  0.2f,  kHostVisible,    10, Hertz,          kTime},
    {"#FX#kPad%iFX%iPhaserDepth",    "Phaser Depth",       "PhaserDepth",  0,     1,   1,     1,     kHostVisible,    0,  PercentOfRange, kDepth},
    {"#FX#kPad%iFX%iPhaserStages",   "Phaser Stages",      "PhaserMStg",   1,     12,  4,     4,     kHostVisible,    0,  Integer,        kStages},
    {"#FX#kPad%iFX%iPhaserSpread",   "Phaser Spread",      "PhaserSprd",   0,     1,   0,     0,     kHostVisible,    0,  PercentOfRange, kSpread},
    {"#FX#kPad%iFX%iPhaserFeedback", "Phaser Feedback",    "PhaserFB",     -1,    1,   0.25f, 0.25f, kHostVisible,    0,  PercentOfRange, kFeedback},
    {"#FX#kPad%iFX%iPhaserMix",      "Phaser Mix",         "PhaserMIX",    0,     1,   0.5f,  0.5f,  kHostVisible,    0,  PercentOfRange, kMix},
    {"#FX#kPad%iFX%iPhaserMin",      "PhaserMin",          "PhaserMin",    0,     1,   0,     0,     kHostVisible,    0,  PercentOfRange, kMin},
    {"#FX#kPad%iFX%iPhaserMax",      "PhaserMax",          "PhaserMax",    0,     1,   0.9f,  0.9f,  kHostVisible,    0,  PercentOfRange, kMax},
    {"#FX#kPad%iFX%iPhaserGain",     "Phaser Gain",        "PhaserGn",     0,     2,   1,     1,     kHiddenFromHost, 0,  GainInDecibels, kGain},
    {"#FX#kPad%iFX%iPhaserOffset",   "Phaser Offset",      "PhaserOfst",   -1,    1,   0,     0,     kHostVisible,    0,  PercentOfRange, kOffset},
    {"#FX#kPad%iFX%iPhaserSync",     "Phaser Sync",        "PhaserSync",   0,     1,   0,     0,     kHostVisible,    0,  Switch,         kSync},
    {"#FX#kPad%iFX%iPhaserPhase",    "Phaser Phase",       "PhaserPhase",  -180,  180, 0,     0,     kHostVisible,    0,  kNoUnit,        kPhase,      formatOneDecimal},
    {"#FX#kPad%iFX%iPhaserSpeedSnc", "Phaser Time Synced", "PhaserTime S", 0,     29,  4,     4,     kHostVisible,    1,  Integer,        kTimeSynced, formatSyncRateName},
};
// clang-format on

}  // namespace

CFXPhaser::CFXPhaser() : CInsertFX({.name = "Phaser", .parameters = kParameters}) {
    finishConstruction();
}

void CFXPhaser::render(const Block& block) {
    followTempo(block.transport);
    for (int i = 0; i < block.frames; ++i) {
        const float level = gain.next();
        // Both dry samples are read before either output is written, so the block may be processed
        // in place.
        const float dryLeft = block.in.left[i];
        const float dryRight = block.in.right[i];
        const float wetLeft = left.tick(dryLeft, settings);
        const float wetRight = right.tick(dryRight, settings);
        block.out.left[i] = (dryLeft + (wetLeft - dryLeft) * mix) * level;
        block.out.right[i] = (dryRight + (wetRight - dryRight) * mix) * level;
    }
}

void CFXPhaser::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kTime:
        rate.freeRate = value;
        applyRate();
        break;
    case kDepth:
        // The factor keeps the depth just short of 1 at the top of the knob.
        settings.depth = value * 0.99f;
        break;
    case kStages:
        // The knob counts pairs of stages: a setting of 4 asks for 8, and kMaxStages caps the
        // result. getTailFrames repeats this calculation, so change both together.
        settings.stageCount = std::min(2 * toWholeNumber(value), PhaserSettings::kMaxStages);
        break;
    case kSpread:
        // The spread covers half a turn: 0.5 puts the right sweep 90 degrees ahead, and 1 puts it
        // opposite the left.
        spreadAngle = std::numbers::pi_v<float> * value;
        // A spread close to zero also clears both channels, before the phases are set; a larger
        // one changes the phases only.
        if (value < kRestartingSpread)
            clearChannels();
        applyPhases();
        break;
    case kFeedback:
        // Full feedback of either sign becomes 0.98, so the loop gain stays below 1. getTailFrames
        // uses the same factor.
        settings.feedback = value * 0.98f;
        break;
    case kMix:
        mix = value;
        break;
    case kMin:
        settings.windowMin = value;
        break;
    case kMax:
        settings.windowMax = value;
        break;
    case kGain:
        gain.setTarget(value);
        break;
    case kOffset:
        // The further the offset moves from 0, the smaller the scale: an offset of 1 adds 0.45 and
        // leaves a scale of 0.1, and -1 adds -0.45 with the same scale.
        settings.offsetAdd = value * 0.9f * 0.5f;
        settings.offsetScale = 1.0f - std::abs(value * 0.9f);
        break;
    case kSync:
        rate.syncOn = value > 0.5f;
        // Going back to the free rate clears the channels and sets the phases again; switching
        // sync on changes just the rate.
        if (!rate.syncOn) {
            clearChannels();
            applyPhases();
        }
        applyRate();
        break;
    case kPhase:
        phaseAngle = degreesToRadians(value);
        if (std::abs(value) < kRestartingPhase)
            clearChannels();
        applyPhases();
        break;
    case kTimeSynced:
        rate.syncIndex = toSyncCode(value);
        applyRate();
        break;
    }
}

void CFXPhaser::onReset() {
    clearChannels();
    tail.end();
    gain.jumpToTarget();
}

void CFXPhaser::onSampleRateChanged() {
    left.lfo.setSampleRate(getSampleRate());
    right.lfo.setSampleRate(getSampleRate());
    clearChannels();
    tail.setLength(kTailFrames);
}

void CFXPhaser::setTempo(float bpm) {
    // An unusable tempo is dropped before it is stored, so the sweep keeps the rate of the last
    // good one.
    if (!isUsableTempo(bpm))
        return;
    // The base class has to take the tempo first, because applyRate reads it back through
    // getTempo.
    CInsertFX::setTempo(bpm);
    applyRate();
}

void CFXPhaser::clearChannels() {
    left.clear();
    right.clear();
}

void CFXPhaser::applyRate() {
    const float hertz = rate.hertz(getTempo(), getSampleRate());
    left.lfo.setFrequency(hertz);
    right.lfo.setFrequency(hertz);
}

void CFXPhaser::applyPhases() {
    // The phase parameter turns both sweeps and the spread is added on the right alone: a phase of
    // 90 degrees with a spread of 0.5 gives 90 on the left and 180 on the right.
    left.setPhase(phaseAngle);
    right.setPhase(spreadAngle + phaseAngle);
}

// Estimates the tail from the parameter values, not from the settings in use. It adds the ringing
// of the all-pass chain to the time the feedback loop takes to die away.
double CFXPhaser::getTailFrames() const {
    const auto value = [this](Parameter id) { return getParameter(id)->getValue(); };
    const double feedback = std::abs(value(kFeedback) * 0.98f);
    const int stages = std::min(2 * toWholeNumber(value(kStages)), PhaserSettings::kMaxStages);
    // The sweep stays between the two ends of the window, where the coefficient rings longest.
    const double coefficient = std::min(std::max(std::abs(value(kMin)), std::abs(value(kMax))), 1.0f);
    // At 1 the division below would be by zero and the stages would not decay, so the tail counts
    // as endless.
    if (coefficient >= 1.0)
        return INFINITY;
    // Each stage delays the lowest frequencies most, and the feedback takes one more sample.
    const double chain = stages * Tail::ofPole(coefficient);
    // At a coefficient of 0.9 a stage delays the lowest frequencies by 1.9 / 0.1 = 19 frames, so 8
    // stages and the feedback sample make 153.
    const double loopFrames = stages * (1.0 + coefficient) / (1.0 - coefficient) + 1.0;
    // The cap on the feedback keeps the divisor above zero. At the top feedback of 0.98 the last
    // argument is about 50.
    return chain + Tail::ofLoop(feedback, loopFrames, 1.0 / (1.0 - std::min(feedback, 0.999999)));
}
