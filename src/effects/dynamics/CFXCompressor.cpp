/*
 * Presents the compressor engine as an insert effect. The table defines the parameters, and
 * applyParameter translates their ids into calls on the engine. For each block, render first posts
 * the peaks of the signal that the detector will hear, then lets the engine work in place on a
 * copy of the input.
 */
#include "effects/dynamics/CFXCompressor.h"

#include "CORE/Format.h"
#include "CORE/Strings.h"
#include "dsp/FastMath.h"

namespace {

using enum CFXCompressor::Parameter;
using enum DisplayType;

// Gives 110 samples at 44100 and 120 at 48000.
constexpr double kLookAheadMs = 2.5;
constexpr float kMinus48Db = 0.003981071f;

/// Below this the release is automatic.
constexpr float kShortestReleaseMs = 25.0f;

// The table's range starts at 24, so the stretch from there to just below 25 reads "Auto".
// applyParameter compares with the same constant, which keeps text and behaviour in step.
void formatRelease(float milliseconds, std::span<char> text, bool withUnit) {
    if (milliseconds < kShortestReleaseMs)
        copyText(text, "Auto");
    else
        Core::formatTo(text, withUnit ? "%.2fms" : "%.2f", milliseconds);
}

// Stored projects know the parameters by these ids, spelling included.
// clang-format off
constexpr ParameterDefinition kParameters[] = {
    // id                                 long name               short name     min         max  initial, default      skew
    {"#FX#kPad%iFX%iComprssorThreshold",  "Compressor Threshold", "CmpsrTrhsld", kMinus48Db, 1,   1,  1,  kHostVisible, 0,  GainInDecibels, kThreshold},
    {"#FX#kPad%iFX%iComprssorAttack",     "Compressor Attack",    "CmpsrAtk",    0,          125, 25, 25, kHostVisible, 10, Milliseconds,   kAttack},
    {"#FX#kPad%iFX%iComprssorRelease",    "Compressor Release",   "CmpsrRls",    24,         500, 90, 90, kHostVisible, 10, Milliseconds,   kRelease, formatRelease},
    {"#FX#kPad%iFX%iComprssorRatio",      "Compressor Ratio",     "CmpsrRatio",  1,          10,  2,  2,  kHostVisible, 0,  Ratio,          kRatio},
    {"#FX#kPad%iFX%iComprssorAutoGain",   "Compressor AutoGain",  "CmpsrAuGn",   0,          1,   0,  0,  kHostVisible, 0,  Switch,         kAutoGain},
    {"#FX#kPad%iFX%iCompressorMix",       "Mix",                  "Mix",         0,          1,   1,  1,  kHostVisible, 0,  PercentOfRange, kMix},
    {"#FX#kPad%iFX%iCompressorSidechain", "Compressor Sidechain", "CmpsrSC",     0,          1,   0,  0,  kHostVisible, 0,  Switch,         kSideChain},
};
// clang-format on

}  // namespace

CFXCompressor::CFXCompressor()
    : CInsertFX({.name = "Compressor", .parameters = kParameters, .startsWithDefaultPreset = false}) {
    finishConstruction();
}

int CFXCompressor::getLatency() const {
    return fastmath::toInt(getSampleRate() * kLookAheadMs * 0.001);
}

void CFXCompressor::onSampleRateChanged() {
    engine.setSampleRate(getSampleRate());
    // The engine keeps its look-ahead in samples, so it must be set again for each new rate. It
    // takes the same number that is reported as latency; the two must agree for the host to line
    // up the tracks.
    engine.setLookAhead(getLatency());
}

void CFXCompressor::render(const Block& block) {
    const StereoBuffer& heard = engine.usesSideChain() ? block.sideChain : block.in;
    // Must come before the engine runs, which overwrites the input buffers.
    inputPeaks.post({peakOfFloatBuffer(heard.left, block.frames), peakOfFloatBuffer(heard.right, block.frames)});

    // The engine compresses the output buffers in place, so they need the input first. It also
    // takes the input as its dry pair and delays that in place: after the call, block.in no longer
    // holds the original samples.
    block.out.copyChannelsFrom(block.in, block.frames);
    engine.process(block.out.left, block.out.right, block.sideChain.left, block.sideChain.right, block.in.left,
                   block.in.right, block.frames);
}

void CFXCompressor::applyParameter(uint32_t id, float value) {
    switch (id) {
    case kThreshold:
        engine.setParameter(FXCompressor::kThreshold, value);
        break;
    case kAttack:
        engine.setParameter(FXCompressor::kAttackTime, value);
        break;
    case kRelease:
        // The time is passed on even when the release becomes automatic. On the way back, this
        // call is what replaces the coefficient that the automatic release left behind.
        engine.setParameter(FXCompressor::kReleaseTime, value);
        engine.setAutoRelease(value < kShortestReleaseMs);
        break;
    // The table's maximum of 10 equals the engine's kInfiniteRatio, which is compared exactly. A
    // different maximum would take away the limiting setting or move it inside the range.
    case kRatio:
        engine.setParameter(FXCompressor::kRatio, value);
        break;
    case kAutoGain:
        engine.setAutoGain(value > 0.5f);
        break;
    case kMix:
        engine.setParameter(FXCompressor::kMix, value);
        break;
    case kSideChain:
        engine.setSideChain(value > 0.5f);
        break;
    }
}
