/*
 * Drives a stereo delay from parameters and the host's tempo, and estimates how long it rings.
 * Parameter changes go straight to the delay or the mix ramp, except those that affect time: they
 * are stored and applyTime derives every length from them. Its length is either a free time or a
 * note division, whichever was set last, and while it is a division, tempo and sample rate changes
 * apply it again. In process the wet signal is bounded and then mixed with the dry input.
 */
#include "effects/modulation/libFXDelay.h"

#include "dsp/CMonoDelayBase.h"
#include "dsp/TailLength.h"

#include <algorithm>
#include <emmintrin.h>
#include <utility>

namespace libFX {
namespace {

constexpr float kModulationRateHz = 5.0f;
constexpr float kDeepestModulation = 0.12f;
constexpr float kGhostSharpness = 1.0f;
constexpr float kLoudestGhostDb = 6.0f;
constexpr float kMostQuantising = 0.12f;
constexpr float kMostRateReduction = 0.6f;
constexpr float kWetBound = 100.0f;
constexpr int kSixteenthDivision = 1;
constexpr float kLargestShift = 0.5f;  // of the time

int toIndex(float value) {
    // The small addition keeps a value just below a whole number, such as 2.99, from falling to
    // the index beneath.
    return fastmath::toInt(value + 0.02);
}

float bounded(float x) {
    // NaN fails both comparisons and comes back unchanged. That depends on the argument order:
    // with the bound first, std::max would return the bound instead.
    return std::min(std::max(x, -kWetBound), kWetBound);
}

/// Four at a time where it can: maxps and minps, with the bound first, answer as `bounded` does, NaN included.
void bound(float* samples, int frames) {
    const __m128 lowest = _mm_set1_ps(-kWetBound);
    const __m128 highest = _mm_set1_ps(kWetBound);
    int i = 0;
    // Loads and stores are unaligned, so the buffer may start at any float. Of 10 frames this loop
    // takes 0 to 7 and the next one 8 and 9.
    for (; i + 4 <= frames; i += 4)
        _mm_storeu_ps(samples + i, _mm_min_ps(highest, _mm_max_ps(lowest, _mm_loadu_ps(samples + i))));
    for (; i < frames; ++i)
        samples[i] = bounded(samples[i]);
}

}  // namespace

float delayDivisionMs(int division, float bpm) {
    constexpr int kNotes = 6;
    // The long triplets use the float: the last bit can decide a sample of the delay's length.
    constexpr double kShortTriplet = 2.0 / 3;
    constexpr double kLongTriplet = 2.0f / 3;

    if (division < 0 || division >= 3 * kNotes)
        return 100.0f;
    const int note = division % kNotes;
    const float quarterMs = 60000.0f / (bpm == 0.0f ? 1.0f : bpm);
    const float plainMs = quarterMs * (static_cast<float>(1 << note) / 8.0f);
    const double factors[] = {1.0, 1.5, note < 3 ? kShortTriplet : kLongTriplet};
    return static_cast<float>(plainMs * factors[division / kNotes]);
}

// Works from the parameter values alone, without the state of a running delay. It leans towards
// the longest case where the values leave the answer open.
double libFXDelay::ringFrames(const Values& values, float bpm, float rate) {
    using DSP::DELAY::DelayMode;
    // The most that a pattern puts on one side, and what the loop holds at most: the chain's bound.
    constexpr double kLongestPatternUnits = 8;
    constexpr double kPatternExtraMs = 1;
    constexpr double kLoopBound = 2;
    // The vibrato behind the loop reads at most twice its depth behind.
    constexpr double kVibratoMs = 2;

    // While the feedback is killed, process passes the input through and nothing rings.
    if (values[kResetFeedback] > 0.5f)
        return 0.0;
    const double noteMs = delayDivisionMs(toIndex(values[kDivision]), bpm);
    const double shift = 0.5 * values[kShift];
    // The values don't tell whether the free time or the division was set last, so the longer one
    // counts. A full shift makes it half as long again.
    const double lengthMs = std::max(noteMs, double{values[kTime]}) * (1.0 + shift);
    const double msToFrames = rate * 0.001;

    double loopMs = lengthMs;
    double firstMs = 0.0;
    switch (static_cast<DelayMode>(toIndex(values[kType]))) {
    case DelayMode::PingPongStereo:  // the right input waits one length before it enters a loop of two
        loopMs = 2 * lengthMs;
        firstMs = lengthMs;
        break;
    case DelayMode::Pattern:
        // At 120 bpm without shift this is 8 * 125 + 1 = 1001 ms. The shift is a share of the
        // chosen division but is added to each sixteenth, as in applyTime.
        loopMs = kLongestPatternUnits * (delayDivisionMs(kSixteenthDivision, bpm) + shift * noteMs) + kPatternExtraMs;
        break;
    default:
        break;
    }

    const DSP::DELAY::FeedbackChain::Settings chain{.sampleRate = rate,
                                                    .lowpassHz = values[kLowPass],
                                                    .highpassHz = values[kHighPass],
                                                    .ghostGainDb = kLoudestGhostDb * values[kGhostQ],
                                                    .ghostQ = kGhostSharpness};
    // The filters and the ghost can lift some frequencies, so the loop's gain is the feedback
    // times the chain's peak.
    const double loopGain = values[kFeedback] * DSP::DELAY::FeedbackChain::peakGainOf(chain);
    const double loopFrames = loopMs * msToFrames + 1.0;
    // Besides the decay, the sum holds one more pass of the loop, the wait before it and the
    // vibrato's reach.
    return Tail::ofLoop(loopGain, loopFrames, kLoopBound) + loopFrames + (firstMs + kVibratoMs) * msToFrames;
}

libFXDelay::libFXDelay() {
    delay.setModulationRate(kModulationRateHz);
    delay.setGhostQ(kGhostSharpness);
}

// The dry input is read again after the output is written, so the two must not share memory.
// Bounding comes before the mix, which leaves the dry share as it was. In bypass neither the delay
// nor the mix ramp advances.
void libFXDelay::process(const StereoBuffer& in, StereoBuffer& out, int frames) {
    if (getBypass())
        return out.copyChannelsFrom(in, frames);

    if (feedbackKill)
        out.copyChannelsFrom(in, frames);
    else
        delay.process(in, out, frames);
    bound(out.left, frames);
    bound(out.right, frames);
    mixRamp.mixDryWet(out, in, frames);
}

void libFXDelay::setSampleRate(float rate) {
    CFXBase::setSampleRate(rate);
    delay.setSampleRate(rate);
    // applyTime converts with the stored rate, so it has to follow the calls above.
    if (synced)
        applyTime();  // for the pattern lengths
}

void libFXDelay::setTempo(float bpm) {
    CFXBase::setTempo(bpm);
    if (synced)
        applyTime();
}

void libFXDelay::setParameter(int index, float value) {
    // As unsigned, a negative index becomes a huge number and matches no case.
    switch (static_cast<uint32_t>(index)) {
    case kTime:
        timeMs = value;
        synced = false;
        applyTime();
        break;
    case kDivision:
        division = toIndex(value);
        synced = true;
        applyTime();
        break;
    case kFeedback:
        delay.setFeedback(value);
        break;
    case kType:
        delay.setMode(static_cast<DSP::DELAY::DelayMode>(toIndex(value)));
        // Clears what the previous mode left in the delay.
        reset();
        break;
    case kLowPass:
        delay.setLowpass(value);
        break;
    case kHighPass:
        delay.setHighpass(value);
        break;
    case kMix:
        mixRamp.setTarget(value);
        break;
    case kModulation:
        delay.setModulationDepth(kDeepestModulation * value);
        break;
    case kGhostQ:
        delay.setGhostGain(kLoudestGhostDb * value);
        break;
    case kLofi:
        // The sign selects the scale: -0.5 becomes -0.06 and +0.5 becomes 0.3.
        delay.setLofi((value < 0.0f ? kMostQuantising : kMostRateReduction) * value);
        break;
    case kResetFeedback:
        feedbackKill = value > 0.5f;
        // Cleared on the way in, since process then leaves the delay alone; after release it
        // starts without old echoes.
        if (feedbackKill)
            delay.reset();
        break;
    case kShift:
        // A resting automation lane sends its value again and again, which must not keep moving the heads back.
        if (std::exchange(shift, 0.5f * value) != 0.5f * value)
            applyTime();
        break;
    }
}

void libFXDelay::reset() {
    CFXBase::reset();
    delay.reset();
}

void libFXDelay::resume() {
    CFXBase::resume();
    delay.markActive();
}

void libFXDelay::applyTime() {
    // Reserved before any length is set, and for the largest shift rather than the current one, so
    // that later moves of the shift ask for no more.
    delay.reserve(storeNeeded(kLargestShift));

    const float length = synced ? delayDivisionMs(division, tempo) : timeMs;
    const float shiftMs = shift * length;
    if (synced) {
        // With division 3 at 120 bpm and a shift of 0.1, shiftMs is 50: the pattern's unit grows
        // from 125 to 175 ms and the delay from 500 to 550.
        const float unitMs = delayDivisionMs(kSixteenthDivision, tempo) + shiftMs;
        delay.ensureTempoCapacity(tempo);
        delay.setPatternLengths(division, DSP::DELAY::millisecondsToSamples(unitMs, sampleRate));
    }
    delay.setDelayTime(length + shiftMs);
}

// As `applyTime` asks for it. Both the time and the pattern's unit grow with the shift.
int64_t libFXDelay::storeNeeded(float shiftShare) const {
    const float length = synced ? delayDivisionMs(division, tempo) : timeMs;
    const float shiftMs = shiftShare * length;
    int64_t floats = delay.storeForDelayTime(length + shiftMs);
    if (synced) {
        const float unitMs = delayDivisionMs(kSixteenthDivision, tempo) + shiftMs;
        // The largest of the three needs decides. A length newly set in applyTime has to be
        // counted here too.
        floats =
            std::max({floats, delay.storeForTempo(tempo),
                      delay.storeForPatternLengths(division, DSP::DELAY::millisecondsToSamples(unitMs, sampleRate))});
    }
    return floats;
}

}  // namespace libFX
