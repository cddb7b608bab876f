#include "framework/FXLimiter.h"

#include "dsp/FastMath.h"
#include "framework/Runaway.h"

#include <algorithm>
#include <emmintrin.h>
#include <numbers>

namespace {

constexpr float kAttackMs = 1.0f;
constexpr float kDefaultLookAheadMs = 5.0f;
constexpr int kDefaultBlockSize = 512;

/// Above full scale the output still rises by this share of the input's decibels.
constexpr float kRatioExponent = 0.0001f;

constexpr float kDenormalGuard = 1e-19f;  // flush-to-zero is off on the audio thread
/// From here up, adding the guard leaves a float as it is.
constexpr float kGuardless = 0x1p-38f;

constexpr int kLanes = 4;

/// The automatic release falls by 99 % in this time: 50 ms at 44100 Hz, whatever the rate.
constexpr double kAutoReleaseFallFrames = 2205.0;

/// What is left, after one sample, of a distance that halves in the given time.
float decayPerSample(float milliseconds, float sampleRate) {
    if (milliseconds == 0.0f)
        return 1.0f;
    return fastmath::exp(-std::numbers::ln2_v<float> / (milliseconds * 0.001f * sampleRate));
}

/// level ^ (kRatioExponent - 1), as level ^ kRatioExponent / level, for levels above 1. The exponent is so small that a
/// rough logarithm and three terms of the exponential give float accuracy, in a fraction of the time of a power. Four
/// at a time: one level alone waits for two divisions in turn.
__m128 reducedGains(__m128 levels) {
    constexpr float kExponent = (kRatioExponent - 1.0f) + 1.0f;  // with the rounding of the difference
    const __m128i bits = _mm_castps_si128(levels);
    const __m128 octaves = _mm_cvtepi32_ps(_mm_sub_epi32(_mm_srli_epi32(bits, 23), _mm_set1_epi32(127)));
    const __m128 mantissa = _mm_castsi128_ps(
        _mm_or_si128(_mm_and_si128(bits, _mm_set1_epi32(0x7fffff)), _mm_castps_si128(_mm_set1_ps(1.0f))));
    const __m128 s = (mantissa - 1.0f) / (mantissa + 1.0f);
    const __m128 squared = s * s;
    const __m128 logarithm =
        octaves * std::numbers::ln2_v<float> + s * (2.0f + squared * (2.0f / 3 + squared * (2.0f / 5)));
    const __m128 rise = kExponent * logarithm;
    return (1.0f + (rise + 0.5f * rise * rise)) / levels;
}

/// The gains for four levels: 1 up to full scale.
inline __m128 limitingGains(__m128 levels) {
    const __m128 unity = _mm_set1_ps(1.0f);
    const __m128 limited = _mm_cmpgt_ps(levels, unity);
    if (_mm_movemask_ps(limited) == 0) [[likely]]
        return unity;
    return _mm_or_ps(_mm_and_ps(limited, reducedGains(levels)), _mm_andnot_ps(limited, unity));
}

/// The envelope after one more frame: it rises towards a higher peak and falls towards a lower one.
float followPeak(float level, float peak, float attack, float release) {
    level = peak > level ? level + (peak - level) * attack : peak + (level - peak) * release;
    return level >= kGuardless ? level : level + kDenormalGuard;
}

/// From 1.1 ms without gain reduction to 651.1 ms at 24 dB.
float autoReleaseFor(float gain) {
    const float reductionDb = gain == 1.0f ? 0.0f : -fastmath::gainToDb(gain);
    const float ease = 1.0f - std::clamp(reductionDb / 24.0f, 0.0f, 1.0f);
    return (1.0f - 7.0f * ease / (6.0f * ease + 1.0f)) * 650.0f + 0.1f + 1.0f;
}

/// Divides each channel of a frame by a follower of its magnitude that rises at once and falls slowly. Both lanes do
/// what one channel on its own would, in one instruction each.
/// `unusual` gains a lane where the follower rose or clips.
__m128 softClip(__m128 frame, __m128& followers, __m128& unusual) {
    const __m128 magnitudes = _mm_andnot_ps(_mm_set1_ps(-0.0f), frame);
    // The larger of the two is the magnitude exactly when it rises above the follower; as a choice without a jump,
    // because a clipped signal makes a jump on it a toss of a coin.
    const __m128 decayed = (followers + 1e-24f) + (magnitudes - followers) * 0.0001f;
    followers = _mm_max_ps(decayed, magnitudes);
    const __m128 clips = _mm_cmpgt_ps(followers, _mm_set1_ps(1.0f));
    unusual = _mm_or_ps(unusual, _mm_or_ps(_mm_cmpngt_ps(decayed, magnitudes), clips));
    if (_mm_movemask_ps(clips) == 0)
        return frame;
    return _mm_or_ps(_mm_and_ps(clips, frame / followers), _mm_andnot_ps(clips, frame));
}

/// Whether every sample is 0 or -0.
bool isSilence(const float* samples, int n) {
    constexpr int kChunk = 4 * kLanes;
    const __m128i magnitude = _mm_set1_epi32(0x7fffffff);
    int i = 0;
    for (; i + kChunk <= n; i += kChunk) {
        __m128i bits = _mm_setzero_si128();
        for (int j = 0; j < kChunk; j += kLanes)
            bits = _mm_or_si128(bits, _mm_loadu_si128(reinterpret_cast<const __m128i*>(samples + i + j)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(bits, magnitude), _mm_setzero_si128())) != 0xffff)
            return false;
    }
    return std::all_of(samples + i, samples + n, [](float sample) { return sample == 0.0f; });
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
    // As the delay itself would scale a length that was set at the rate of the look-ahead, but without the rounding of
    // every rate in between adding up.
    delay.setSampleRate(lookAheadRate);
    delay.setDelayLength(lookAheadLength);
    delay.setSampleRate(rate);
}

void FXLimiter::setLookAhead(float milliseconds) {
    const int length = std::max(1, fastmath::toInt(milliseconds * 0.001 * sampleRate + 1.0));
    lookAheadLength = length;
    lookAheadRate = sampleRate;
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
    window.detectLarger(audio.left, audio.right, peaks.data(), audio.frames);
}

/// The last stage of the limiter: gain, soft clip and output gain, on the samples of one frame in place.
class FXLimiter::OutputStage {
public:
    OutputStage(float leftFollower, float rightFollower, float outputGain)
        : followers(_mm_setr_ps(leftFollower, rightFollower, 0.0f, 0.0f)), scale(_mm_set1_ps(outputGain)),
          isScaled(outputGain != 1.0f) {}

    /// A factor of 1 is left out: it would change nothing.
    void process(float& left, float& right, float gain) {
        __m128 frame = _mm_setr_ps(left, right, 0.0f, 0.0f);
        if (gain != 1.0f)
            frame *= gain;
        frame = softClip(frame, followers, unusual);
        if (isScaled)
            frame *= scale;
        left = frame[0];
        right = frame[1];
    }

    /// The four frames from `left` and `right` on, the same to the bit, provided that neither follower rises or clips
    /// on them; otherwise nothing is changed, and the answer is false. The follower is then its decay alone, which
    /// leaves the comparison with the magnitude out of the chain from frame to frame, and the gain and output gain
    /// apply to four frames at once (a factor of 1 changes no sample).
    bool processQuiet(float* left, float* right, __m128 gains) {
        const __m128 sign = _mm_set1_ps(-0.0f);
        const __m128 gainedLeft = _mm_loadu_ps(left) * gains;
        const __m128 gainedRight = _mm_loadu_ps(right) * gains;
        const __m128 magnitudesLeft = _mm_andnot_ps(sign, gainedLeft);
        const __m128 magnitudesRight = _mm_andnot_ps(sign, gainedRight);
        // Frames 0 and 1, then 2 and 3, as pairs of channels.
        const __m128 early = _mm_unpacklo_ps(magnitudesLeft, magnitudesRight);
        const __m128 late = _mm_unpackhi_ps(magnitudesLeft, magnitudesRight);
        __m128 follower = followers;
        __m128 unusual = _mm_setzero_ps();
        for (const __m128 magnitudes : {early, _mm_movehl_ps(early, early), late, _mm_movehl_ps(late, late)}) {
            follower = (follower + 1e-24f) + (magnitudes - follower) * 0.0001f;
            unusual = _mm_or_ps(unusual, _mm_or_ps(_mm_cmpngt_ps(follower, magnitudes),
                                                   _mm_cmpgt_ps(follower, _mm_set1_ps(1.0f))));
        }
        if ((_mm_movemask_ps(unusual) & 0b11) != 0)
            return false;
        followers = _mm_movelh_ps(follower, _mm_setzero_ps());
        _mm_storeu_ps(left, isScaled ? gainedLeft * scale : gainedLeft);
        _mm_storeu_ps(right, isScaled ? gainedRight * scale : gainedRight);
        return true;
    }

    float leftFollower() const { return followers[0]; }
    float rightFollower() const { return followers[1]; }

    /// Whether a follower rose or clipped in `process` since the last call.
    bool takeUnusual() {
        const bool any = (_mm_movemask_ps(unusual) & 0b11) != 0;
        unusual = _mm_setzero_ps();
        return any;
    }

private:
    __m128 followers;
    __m128 unusual = _mm_setzero_ps();
    __m128 scale;
    bool isScaled;
};

void FXLimiter::applyGain(StereoBuffer& audio) {
    if (isAtRest(audio)) {
        currentGain.store(1.0f, std::memory_order_relaxed);
        return;
    }

    // Copies that the compiler can keep in registers: for all it knows, the samples overlap the members.
    float* const left = audio.left;
    float* const right = audio.right;
    const float* const peakAt = peaks.data();
    const float attack = attackCoefficient;
    float level = envelope;
    float gain = 1.0f;
    OutputStage output(clipLeft, clipRight, outputGain);

    if (releaseMs <= kAutoReleaseMs) {
        // The release follows the gain of each frame in turn.
        for (int i = 0; i < audio.frames; ++i) {
            level = followPeak(level, peakAt[i], attack, releaseCoefficient);
            gain = limitingGains(_mm_set1_ps(level))[0];
            if (gain != 0.0f)
                followAutoRelease(gain);
            output.process(left[i], right[i], gain);
        }
    } else {
        // The envelope goes on to the next frames while the gains of the last ones are being worked out.
        const float release = releaseCoefficient;
        const auto next = [&](int i) { return level = followPeak(level, peakAt[i], attack, release); };
        const int whole = audio.frames / kLanes * kLanes;
        const auto gainsAt = [&](int i) {
            const float l0 = next(i), l1 = next(i + 1), l2 = next(i + 2), l3 = next(i + 3);
            return limitingGains(_mm_setr_ps(l0, l1, l2, l3));
        };
        if (whole > 0) {
            __m128 gains = gainsAt(0);
            // Four frames on which a follower rises or clips are taken again one at a time. Where that is common, as
            // in a clipped signal, they are taken so from the start.
            const bool tryQuiet = unusualFrames * 4 < audio.frames;
            unusualFrames = 0;
            for (int i = 0; i < whole; i += kLanes) {
                const __m128 these = gains;
                if (i + kLanes < whole)
                    gains = gainsAt(i + kLanes);
                if (!tryQuiet || !output.processQuiet(left + i, right + i, these)) {
                    output.process(left[i], right[i], these[0]);
                    output.process(left[i + 1], right[i + 1], these[1]);
                    output.process(left[i + 2], right[i + 2], these[2]);
                    output.process(left[i + 3], right[i + 3], these[3]);
                    unusualFrames += output.takeUnusual() ? kLanes : 0;
                }
                gain = these[3];
            }
        }
        for (int i = whole; i < audio.frames; ++i) {
            gain = limitingGains(_mm_set1_ps(next(i)))[0];
            output.process(left[i], right[i], gain);
        }
    }

    envelope = level;
    clipLeft = output.leftFollower();
    clipRight = output.rightFollower();
    currentGain.store(gain, std::memory_order_relaxed);
}

float FXLimiter::nextAutoRelease(float gain) const {
    const float distance = autoReleaseFor(gain) - autoReleaseMs;
    return autoReleaseMs + (distance * (distance > 0.0f ? 1.0f : autoReleaseFall) + kDenormalGuard);
}

void FXLimiter::followAutoRelease(float gain) {
    autoReleaseMs = nextAutoRelease(gain);
    releaseCoefficient = decayPerSample(autoReleaseMs, sampleRate);
}

bool FXLimiter::isAtRest(const StereoBuffer& audio) const {
    if (outputGain != 1.0f || !isSilence(peaks.data(), audio.frames) || !isSilence(audio.left, audio.frames) ||
        !isSilence(audio.right, audio.frames))
        return false;
    const float level = followPeak(envelope, 0.0f, attackCoefficient, releaseCoefficient);
    __m128 followers = _mm_setr_ps(clipLeft, clipRight, 0.0f, 0.0f);
    __m128 unusual = _mm_setzero_ps();
    softClip(_mm_setzero_ps(), followers, unusual);
    if (level != envelope || level > 1.0f || followers[0] != clipLeft || followers[1] != clipRight)
        return false;
    if (releaseMs > kAutoReleaseMs)
        return true;
    const float autoRelease = nextAutoRelease(1.0f);
    return autoRelease == autoReleaseMs && decayPerSample(autoRelease, sampleRate) == releaseCoefficient;
}
