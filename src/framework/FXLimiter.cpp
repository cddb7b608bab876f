#include "framework/FXLimiter.h"

#include "dsp/FastMath.h"
#include "framework/Runaway.h"

#include <algorithm>
#include <bit>
#include <numbers>

namespace {

constexpr float kAttackMs = 1.0f;
constexpr float kDefaultLookAheadMs = 5.0f;
constexpr int kDefaultBlockSize = 512;

/// Above full scale the output still rises by this share of the input's decibels.
constexpr float kRatioExponent = 0.0001f;

constexpr float kDenormalGuard = 1e-19f;  // flush-to-zero is off on the audio thread

/// The automatic release falls by 99 % in this time: 50 ms at 44100 Hz, whatever the rate.
constexpr double kAutoReleaseFallFrames = 2205.0;

/// What is left, after one sample, of a distance that halves in the given time.
float decayPerSample(float milliseconds, float sampleRate) {
    if (milliseconds == 0.0f)
        return 1.0f;
    return fastmath::exp(-std::numbers::ln2_v<float> / (milliseconds * 0.001f * sampleRate));
}

/// level ^ (kRatioExponent - 1) for a level above 1, as level ^ kRatioExponent / level. The exponent is so small that
/// a rough logarithm and three terms of the exponential give float accuracy, in a fraction of the time of a power.
float limitingGain(float level) {
    constexpr float kExponent = (kRatioExponent - 1.0f) + 1.0f;  // with the rounding of the difference
    const auto bits = std::bit_cast<uint32_t>(level);
    const auto octaves = static_cast<float>((bits >> 23) - 127);
    const auto mantissa = std::bit_cast<float>((bits & 0x7fffff) | std::bit_cast<uint32_t>(1.0f));
    const float s = (mantissa - 1.0f) / (mantissa + 1.0f);
    const float logarithm = octaves * std::numbers::ln2_v<float> + s * (2.0f + s * s * (2.0f / 3 + s * s * (2.0f / 5)));
    const float rise = kExponent * logarithm;
    return (1.0f + (rise + 0.5f * rise * rise)) / level;
}

/// From 1.1 ms without gain reduction to 651.1 ms at 24 dB.
float autoReleaseFor(float gain) {
    const float reductionDb = gain == 1.0f ? 0.0f : -fastmath::gainToDb(gain);
    const float ease = 1.0f - std::clamp(reductionDb / 24.0f, 0.0f, 1.0f);
    return (1.0f - 7.0f * ease / (6.0f * ease + 1.0f)) * 650.0f + 0.1f + 1.0f;
}

/// Divides by a follower of the magnitude that rises at once and falls slowly.
float softClip(float sample, float& follower) {
    const float magnitude = std::abs(sample);
    // The larger of the two is the magnitude exactly when it rises above the follower; as a choice without a jump,
    // because a clipped signal makes a jump on it a toss of a coin.
    follower = std::max(magnitude, follower + 1e-24f + (magnitude - follower) * 0.0001f);
    return follower > 1.0f ? sample / follower : sample;
}

}  // namespace

FXLimiter::FXLimiter() : autoReleaseFall(static_cast<float>(1.0 - std::pow(0.01, 1.0 / kAutoReleaseFallFrames))) {
    updateCoefficients();
    setLookAhead(kDefaultLookAheadMs);
    setBlockSize(kDefaultBlockSize);
}

void FXLimiter::setSampleRate(float rate) {
    sampleRate = rate;
    updateCoefficients();
    delay.setSampleRate(rate);
}

void FXLimiter::setLookAhead(float milliseconds) {
    const int length = std::max(1, fastmath::toInt(milliseconds * 0.001 * sampleRate + 1.0));
    window.setLength(length);
    delay.setDelayLength(length);
}

void FXLimiter::setBlockSize(int frames) {
    window.held = 0.0f;
    peaks.assign(std::max(frames, 1), 0.0f);
}

void FXLimiter::setParameter(int id, float value) {
    if (id == kReleaseTime)
        releaseMs = value;
    else if (id == kOutputGain)
        outputGain = value;
    else if (id == kBypass)
        bypassed = value >= 0.5f;

    if (bypassed)
        currentGain.store(1.0f, std::memory_order_relaxed);
    updateCoefficients();
}

void FXLimiter::updateCoefficients() {
    attackCoefficient = 1.0f - decayPerSample(kAttackMs, sampleRate);
    releaseCoefficient = decayPerSample(releaseMs, sampleRate);
}

void FXLimiter::reset() {
    delay.clear();
    window.clear();
    envelope = 1.0f;
    currentGain.store(1.0f, std::memory_order_relaxed);
    for (float* kept : {&window.held, &autoReleaseMs, &clipLeft, &clipRight})
        clearIfRunaway(*kept);
}

void FXLimiter::process(float* left, float* right, int frames) {
    for (int start = 0; start < frames; start += std::ssize(peaks)) {
        const int count = std::min(frames - start, static_cast<int>(peaks.size()));
        StereoBuffer audio(left + start, right + start, count);
        if (bypassed)
            rememberMagnitudes(audio);
        else
            detectPeaks(audio);

        delay.process(audio, audio, count);
        if (!bypassed)
            applyGain(audio);
    }
}

void FXLimiter::rememberMagnitudes(const StereoBuffer& audio) {
    for (int i = 0; i < audio.frames; ++i)
        window.remember(std::max(std::abs(audio.left[i]), std::abs(audio.right[i])));
    window.held = 0.0f;
}

void FXLimiter::detectPeaks(const StereoBuffer& audio) {
    // Signed on purpose: negative excursions are left to the soft clip.
    window.detect(audio.left, audio.right, peaks.data(), audio.frames,
                  [](float left, float right) { return std::max(left, right); });
}

void FXLimiter::applyGain(StereoBuffer& audio) {
    const bool isAutoRelease = releaseMs <= kAutoReleaseMs;
    // Copies that the compiler can keep in registers: for all it knows, the samples overlap the members.
    float level = envelope;
    float followerLeft = clipLeft;
    float followerRight = clipRight;
    float gain = 1.0f;

    for (int i = 0; i < audio.frames; ++i) {
        const float peak = peaks[i];
        level = peak > level ? level + (peak - level) * attackCoefficient : peak + (level - peak) * releaseCoefficient;
        level += kDenormalGuard;
        gain = level > 1.0f ? limitingGain(level) : 1.0f;
        if (isAutoRelease && gain != 0.0f)
            followAutoRelease(gain);
        audio.left[i] = softClip(audio.left[i] * gain, followerLeft) * outputGain;
        audio.right[i] = softClip(audio.right[i] * gain, followerRight) * outputGain;
    }

    envelope = level;
    clipLeft = followerLeft;
    clipRight = followerRight;
    currentGain.store(gain, std::memory_order_relaxed);
}

void FXLimiter::followAutoRelease(float gain) {
    const float distance = autoReleaseFor(gain) - autoReleaseMs;
    autoReleaseMs += distance * (distance > 0.0f ? 1.0f : autoReleaseFall) + kDenormalGuard;
    releaseCoefficient = decayPerSample(autoReleaseMs, sampleRate);
}
