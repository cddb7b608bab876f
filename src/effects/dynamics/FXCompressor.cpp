/*
 * Compresses a stereo signal with one gain for both channels, derived from the larger of the two
 * magnitudes. The detector reads the signal before it enters the delays, so the gain can start to
 * fall before a peak comes out. For each sample, the peak drives a smoothed level, the level gives
 * a wanted gain, and that gain is smoothed again. Threshold, ratio and mix move towards their
 * targets sample by sample, and the curve's factors are recomputed along with them. Envelope and
 * gain carry over between blocks until a reset.
 */
#include "effects/dynamics/FXCompressor.h"

#include "dsp/FastMath.h"
#include "dsp/Smoothing.h"
#include "effects/dynamics/NearbyPower.h"

namespace {

constexpr int kDefaultLookAhead = 110;
constexpr int kDefaultBlockSize = 4096;
constexpr float kLimitingRatio = 10000.0f;
constexpr float kAutoReleaseFallMs = 50.0f;
constexpr float kDenormalGuard = 1e-19f;  // flush-to-zero is off on the audio thread

/// From 1.1 ms without gain reduction to 201.1 ms at 48 dB.
float autoReleaseFor(float gain) {
    // A gain that is not a number counts as no reduction: the result outlives a reset.
    const float ease = gain < 1.0f ? 1.0f - std::min(fastmath::gainToDb(gain) / -48.0f, 1.0f) : 1.0f;
    // Bends the curve so that moderate reduction still gets a short release: at 24 dB, ease is 0.5
    // and the result is about 29.7 ms.
    return (1.0f - 6.0f * ease / (5.0f * ease + 1.0f)) * 200.0f + 1.1f;
}

}  // namespace

bool FXCompressor::Glide::arrive(float tolerance) {
    if (std::abs(target - current) > tolerance)
        return false;
    current = target;
    return true;
}

void FXCompressor::Glide::step() {
    current = rampStep(current, target, kDenormalGuard);
}

FXCompressor::FXCompressor() {
    setSampleRate(sampleRate);
    setLookAhead(kDefaultLookAhead);
    setBlockSize(kDefaultBlockSize);
}

void FXCompressor::setSampleRate(float rate) {
    sampleRate = rate;
    updateCoefficients();
    autoReleaseFall = coefficientFor(kAutoReleaseFallMs);
}

// All three get the same length. The main delay lines the audio up with the detector's window, and
// the dry delay keeps the dry signal in phase with the compressed one.
void FXCompressor::setLookAhead(int frames) {
    window.setLength(frames);
    mainDelay.setDelayLength(frames);
    dryDelay.setDelayLength(frames);
    reset();
}

void FXCompressor::setBlockSize(int frames) {
    // Holds one peak per frame, which is why a block must not exceed this size.
    peaks.assign(std::max(frames, 1), 0.0f);
    reset();
}

void FXCompressor::reset() {
    mainDelay.clear();
    dryDelay.clear();
    window.clear();
    // A gain of 0 is below any wanted gain, so it rises with the release coefficient. The
    // published gain is 1 instead, so that a meter shows no reduction until the next block.
    window.held = envelope = gain = 0.0f;
    lastGain.store(1.0f, std::memory_order_relaxed);
}

void FXCompressor::setParameter(int kind, float value) {
    switch (kind) {
    case kThreshold:
        threshold.target = value;
        break;
    case kRatio:
        // The slope is what remains of each decibel above the threshold: 0.5 for a ratio of 2, and
        // 0.0001 at the top of the range.
        slope.target = 1.0f / (value == kInfiniteRatio ? kLimitingRatio : value);
        break;
    case kAttackTime:
        attackMs = value;
        updateCoefficients();
        break;
    case kReleaseTime:
        releaseMs = value;
        updateCoefficients();
        break;
    case kMix:
        mix.target = value;
        break;
    }
}

void FXCompressor::setAutoGain(bool on) {
    autoGain = on;
    updateCurve();
}

/// What is left, after one sample, of a distance of which 1 % is left after the given time.
float FXCompressor::coefficientFor(float milliseconds) const {
    // The power of two that equals 0.01, about -6.64, is spread over the samples of the given
    // time. For 1 ms at 48000 that is 48 samples and a coefficient of about 0.9085.
    constexpr double kOctavesToOnePercent = -2.0 * std::numbers::ln10 / std::numbers::ln2;
    // A time of zero would divide by zero; a coefficient of 0 makes the value jump at once.
    if (milliseconds == 0.0f)
        return 0.0f;
    return static_cast<float>(fastmath::exp2(kOctavesToOnePercent / (milliseconds * (sampleRate * 0.001))));
}

void FXCompressor::updateCoefficients() {
    attackCoefficient = coefficientFor(attackMs);
    releaseCoefficient = coefficientFor(releaseMs);
}

void FXCompressor::updateCurve() {
    // Multiplied by level ^ (slope - 1), this gives (level / threshold) ^ (slope - 1), which is 1
    // at the threshold, so the gain has no jump there. With threshold 0.25 and slope 0.5 the
    // factor is 0.5: a level of 1, 12 dB over, comes out at 0.5, 6 dB over.
    kneeFactor = fastmath::pow(threshold.current, 1.0f - slope.current);
    // For a knee factor of 0.5 this is 2.9 * 0.5263 * 0.75, about 1.14. Without compression the
    // term would be 0.75, and the maximum keeps it from turning the signal down.
    makeUpGain = autoGain ? std::max(1.0f, (1.0f / kneeFactor + 0.9f) * 0.5263158f * 0.75f) : 1.0f;
}

/// Ends the glides that are nearly over, and tells whether all are.
bool FXCompressor::settle() {
    // The chain stops at the first glide that is still under way; the later ones go on stepping
    // and are ended in a later block.
    const bool settled = threshold.arrive(0.001f) && slope.arrive(0.0001f) && mix.arrive(0.001f);
    updateCurve();  // at the lowest threshold, that last jump is worth up to 2 dB
    return settled;
}

void FXCompressor::glide() {
    slope.step();
    threshold.step();
    mix.step();
    updateCurve();
}

void FXCompressor::process(float* left, float* right, const float* sideLeft, const float* sideRight, float* dryLeft,
                           float* dryRight, int frames) {
    if (frames <= 0)
        return;
    // Must run before the delays, which overwrite left and right in place. Otherwise the detector
    // would hear the delayed signal and the look-ahead would be lost.
    window.detect(sideChain ? sideLeft : left, sideChain ? sideRight : right, peaks.data(), frames,
                  [](float a, float b) { return std::max(std::abs(a), std::abs(b)); });

    StereoBuffer audio(left, right, frames);
    StereoBuffer dry(dryLeft, dryRight, frames);
    mainDelay.process(audio, audio, frames);
    dryDelay.process(dry, dry, frames);
    compress(audio, dry);
}

void FXCompressor::compress(StereoBuffer& audio, const StereoBuffer& dry) {
    const bool isGliding = !settle();
    // Copies that the compiler can keep in registers: for all it knows, the samples overlap the members.
    float level = envelope;
    float smoothed = gain;
    NearbyPower toSlope(slope.current - 1.0f);

    for (int i = 0; i < audio.frames; ++i) {
        if (isGliding) {
            glide();
            // The exponent is fixed at construction, so a moving slope needs a new object for each
            // sample.
            toSlope = NearbyPower(slope.current - 1.0f);
        }
        const float peak = peaks[i];
        // The distance to the peak shrinks by the coefficient, with the attack for a rising level
        // and the release for a falling one. In silence the guard holds the level near 1e-19,
        // above the slow denormal range.
        level = (peak + kDenormalGuard) + (level - peak) * (peak > level ? attackCoefficient : releaseCoefficient);
        const float wanted = level <= threshold.current ? 1.0f : toSlope(level) * kneeFactor;
        // Here the attack belongs to a falling gain and the release to a rising one, the reverse
        // of the level above.
        smoothed = wanted + (smoothed - wanted) * (smoothed > wanted ? attackCoefficient : releaseCoefficient);
        // A gain of zero, as after a reset, has no finite decibel value.
        if (autoRelease && smoothed != 0.0f)
            followAutoRelease(smoothed);

        const float factor = makeUpGain * smoothed;
        audio.left[i] = dry.left[i] + (audio.left[i] * factor - dry.left[i]) * mix.current;
        audio.right[i] = dry.right[i] + (audio.right[i] * factor - dry.right[i]) * mix.current;
    }

    envelope = level;
    gain = smoothed;
    lastGain.store(gain, std::memory_order_relaxed);
}

// Replaces the release coefficient for both the level and the gain from the next sample on, so a
// release time that was set by parameter does not last while this runs.
void FXCompressor::followAutoRelease(float currentGain) {
    const float distance = autoReleaseFor(currentGain) - autoReleaseMs;
    autoReleaseMs += distance * (distance > 0.0f ? 1.0f : autoReleaseFall);
    releaseCoefficient = coefficientFor(autoReleaseMs);
}
