#pragma once

#include "dsp/StereoBiquad.h"
#include "effects/modulation/CRateReduction.h"
#include "effects/modulation/DelayToneFilter.h"

#include <emmintrin.h>

namespace DSP::DELAY {

/// What a signal passes on its way into the delay's store, once for each repeat:
/// ghost resonance at both cut-offs > bound > tone filter > lofi.
class FeedbackChain {
public:
    struct Settings {
        float sampleRate = 44100.0f;
        float lowpassHz = 22000.0f;
        float highpassHz = 1.0f;
        float ghostGainDb = 0.0f;
        float ghostQ = 0.2f;
    };

    /// The cut-offs are held to 22 kHz and to half the sample rate. The states stay.
    void design(const Settings& settings);

    /// Above 0 it lowers the rate, below 0 the resolution.
    void setLofi(float amount);

    void reset();

    float processMono(float x) {
        x = filter(x, ghostLowpass.left, ghostHighpass.left, tone.left);
        lofi.processSample(x);
        return x;
    }

    void processStereo(float& left, float& right) {
        left = filter(left, ghostLowpass.left, ghostHighpass.left, tone.left);
        right = filter(right, ghostLowpass.right, ghostHighpass.right, tone.right);
        lofi.processSampleStereo(left, right);
    }

    class Lanes;

private:
    static constexpr double kDenormalGuard = 1e-23;
    static constexpr float kBound = 2.0f;

    float filter(float x, StereoBiquad::State& atLowpass, StereoBiquad::State& atHighpass,
                 DelayToneFilter::State& toneState) const {
        x = ghostLowpass.process(atLowpass, x, kDenormalGuard);
        x = ghostHighpass.process(atHighpass, x, kDenormalGuard);
        return tone.process(toneState, std::min(kBound, std::max(-kBound, x)));
    }

    StereoBiquad ghostLowpass;
    StereoBiquad ghostHighpass;
    DelayToneFilter tone;
    FX::CRateReduction lofi;
};

/// The chain for a run of frames, with its states in vectors whose two low lanes are the left and the right channel:
/// each lane does exactly what `processStereo` does to its channel, operation by operation. While it lives the chain
/// is not to be used but for its lofi stage, which is stepped in place; `finishStereo` or `finishMono` hands the states
/// back. Where the lofi stage passes everything unchanged, only what it holds at the end is handed to it.
class FeedbackChain::Lanes {
public:
    explicit Lanes(FeedbackChain& chain)
        : ghosts(chain), lowpassCoef(_mm_set1_ps(chain.tone.lowpassCoefficient())),
          highpassCoef(_mm_set1_ps(chain.tone.highpassCoefficient())),
          low(_mm_setr_ps(chain.tone.left.low, chain.tone.right.low, 0.0f, 0.0f)),
          high(_mm_setr_ps(chain.tone.left.high, chain.tone.right.high, 0.0f, 0.0f)), lofi(&chain.lofi),
          lofiPassesUnchanged(chain.lofi.passesUnchanged()) {}

    bool passesLofiUnchanged() const { return lofiPassesUnchanged; }

    /// `processStereo` of both lanes. With `kLofiPasses` it relies on `passesLofiUnchanged`.
    template <bool kLofiPasses>
    [[gnu::always_inline]] __m128 stereo(__m128 x) {
        last = filter(x);
        if constexpr (kLofiPasses)
            return last;
        float left = _mm_cvtss_f32(last);
        float right = _mm_cvtss_f32(_mm_shuffle_ps(last, last, 1));
        lofi->processSampleStereo(left, right);
        return _mm_setr_ps(left, right, 0.0f, 0.0f);
    }

    /// `processMono` of the low lane; the other one is of no account.
    template <bool kLofiPasses>
    [[gnu::always_inline]] float mono(float x) {
        last = filter(_mm_set_ss(x));
        float y = _mm_cvtss_f32(last);
        if constexpr (!kLofiPasses)
            lofi->processSample(y);
        return y;
    }

    void finishStereo(FeedbackChain& chain) const {
        ghosts.store<0>(chain.ghostLowpass.left, chain.ghostHighpass.left);
        ghosts.store<1>(chain.ghostLowpass.right, chain.ghostHighpass.right);
        chain.tone.left = {lane<0>(low), lane<0>(high)};
        chain.tone.right = {lane<1>(low), lane<1>(high)};
        if (lofiPassesUnchanged && stepped)
            chain.lofi.holdPassed(lane<0>(last), lane<1>(last));
    }

    void finishMono(FeedbackChain& chain) const {
        ghosts.store<0>(chain.ghostLowpass.left, chain.ghostHighpass.left);
        chain.tone.left = {lane<0>(low), lane<0>(high)};
        if (lofiPassesUnchanged && stepped)
            chain.lofi.holdPassed(lane<0>(last));
    }

private:
    template <int kLane>
    static float lane(__m128 v) {
        return _mm_cvtss_f32(_mm_shuffle_ps(v, v, kLane));
    }

    /// The two ghost filters, `StereoBiquad::process` with a guard of kDenormalGuard each, in both lanes. What the
    /// first puts out is all that the second takes in, so their histories share those two samples.
    struct Ghosts {
        explicit Ghosts(const FeedbackChain& chain)
            : lowpass(chain.ghostLowpass), highpass(chain.ghostHighpass),
              x1(_mm_setr_ps(chain.ghostLowpass.left.x1, chain.ghostLowpass.right.x1, 0.0f, 0.0f)),
              x2(_mm_setr_ps(chain.ghostLowpass.left.x2, chain.ghostLowpass.right.x2, 0.0f, 0.0f)),
              m1(_mm_setr_ps(chain.ghostLowpass.left.y1, chain.ghostLowpass.right.y1, 0.0f, 0.0f)),
              m2(_mm_setr_ps(chain.ghostLowpass.left.y2, chain.ghostLowpass.right.y2, 0.0f, 0.0f)),
              y1(_mm_setr_ps(chain.ghostHighpass.left.y1, chain.ghostHighpass.right.y1, 0.0f, 0.0f)),
              y2(_mm_setr_ps(chain.ghostHighpass.left.y2, chain.ghostHighpass.right.y2, 0.0f, 0.0f)) {}

        struct Coefficients {
            explicit Coefficients(const StereoBiquad& biquad)
                : b0(_mm_set1_ps(biquad.b0)), b1(_mm_set1_ps(biquad.b1)), b2(_mm_set1_ps(biquad.b2)),
                  a1(_mm_set1_ps(biquad.a1)), a2(_mm_set1_ps(biquad.a2)) {}

            [[gnu::always_inline]] __m128 process(__m128 x, __m128 x1, __m128 x2, __m128 y1, __m128 y2) const {
                __m128 sum = _mm_add_ps(_mm_mul_ps(b0, x), _mm_mul_ps(b1, x1));
                sum = _mm_add_ps(sum, _mm_mul_ps(b2, x2));
                sum = _mm_sub_ps(sum, _mm_mul_ps(a1, y1));
                sum = _mm_sub_ps(sum, _mm_mul_ps(a2, y2));
                return _mm_cvtpd_ps(_mm_add_pd(_mm_cvtps_pd(sum), _mm_set1_pd(kDenormalGuard)));
            }

            __m128 b0, b1, b2, a1, a2;
        };

        [[gnu::always_inline]] __m128 process(__m128 x) {
            const __m128 m = lowpass.process(x, x1, x2, m1, m2);
            const __m128 y = highpass.process(m, m1, m2, y1, y2);
            x2 = x1;
            x1 = x;
            m2 = m1;
            m1 = m;
            y2 = y1;
            y1 = y;
            return y;
        }

        template <int kLane>
        void store(StereoBiquad::State& atLowpass, StereoBiquad::State& atHighpass) const {
            atLowpass = {lane<kLane>(x1), lane<kLane>(x2), lane<kLane>(m1), lane<kLane>(m2)};
            atHighpass = {lane<kLane>(m1), lane<kLane>(m2), lane<kLane>(y1), lane<kLane>(y2)};
        }

        Coefficients lowpass;
        Coefficients highpass;
        __m128 x1, x2;  // into the first
        __m128 m1, m2;  // from the first into the second
        __m128 y1, y2;  // from the second
    };

    /// `FeedbackChain::filter` in both lanes. maxps and minps answer as std::max(-kBound, x) and std::min(kBound, x)
    /// do, NaN and signed zeros included.
    [[gnu::always_inline]] __m128 filter(__m128 x) {
        x = ghosts.process(x);
        x = _mm_min_ps(_mm_max_ps(x, _mm_set1_ps(-kBound)), _mm_set1_ps(kBound));
        low = _mm_add_ps(low, _mm_mul_ps(_mm_sub_ps(x, low), lowpassCoef));
        high = _mm_add_ps(high, _mm_mul_ps(_mm_sub_ps(low, high), highpassCoef));
        stepped = true;
        return _mm_sub_ps(low, high);
    }

    Ghosts ghosts;
    __m128 lowpassCoef;
    __m128 highpassCoef;
    __m128 low;
    __m128 high;
    __m128 last = _mm_setzero_ps();
    FX::CRateReduction* lofi;  // the chain's own, stepped in place
    bool lofiPassesUnchanged;
    bool stepped = false;
};

}  // namespace DSP::DELAY
