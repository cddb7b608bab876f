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

    /// [any] The largest gain of one pass through the filters of such a design, over all frequencies. The lofi stage
    /// never adds to it.
    static double peakGainOf(const Settings& settings);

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

/// The chain for a run of frames, with its states in vectors whose lanes are the left and the right channel: each lane
/// does exactly what `processStereo` or `processMono` does to its channel, operation by operation. The two ghost
/// filters share one vector as a wavefront, the second a frame behind the first. While it lives the chain is not to be
/// used but for its lofi stage, which is stepped in place; `finishStereo` or `finishMono` hands the states back. Where
/// the lofi stage passes everything unchanged, only what it holds at the end is handed to it.
class FeedbackChain::Lanes {
public:
    explicit Lanes(FeedbackChain& chain)
        : ghosts(chain), lowpassCoef(_mm_set1_ps(chain.tone.lowpassCoefficient())),
          highpassCoef(_mm_set1_ps(chain.tone.highpassCoefficient())),
          low(_mm_setr_ps(chain.tone.left.low, chain.tone.right.low, 0.0f, 0.0f)),
          high(_mm_setr_ps(chain.tone.left.high, chain.tone.right.high, 0.0f, 0.0f)), lofi(&chain.lofi),
          lofiPassesUnchanged(chain.lofi.passesUnchanged()) {}

    bool passesLofiUnchanged() const { return lofiPassesUnchanged; }

    /// Runs at least one frame. `input(k)` gives frame k in the two low lanes (the low one alone counts in mono), and
    /// `output(k, y)` takes what the chain makes of it. The input of a frame is asked for before the output of the
    /// frame before it is given. With `kLofiPasses` it relies on `passesLofiUnchanged`.
    template <bool kStereo, bool kLofiPasses, class Input, class Output>
    [[gnu::always_inline]] void run(int frames, Input input, Output output) {
        Wave wave = ghosts.begin(input(0));
        for (int k = 1; k < frames; ++k)
            output(k - 1, after<kStereo, kLofiPasses>(wave.step(input(k))));
        output(frames - 1, after<kStereo, kLofiPasses>(ghosts.end(wave)));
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

    static __m128 highHalf(__m128 v) { return _mm_movehl_ps(v, v); }

    /// `StereoBiquad::process` with a guard of kDenormalGuard, each lane on its own.
    struct Coefficients {
        Coefficients(const StereoBiquad& low, const StereoBiquad& high)
            : b0(_mm_setr_ps(low.b0, low.b0, high.b0, high.b0)), b1(_mm_setr_ps(low.b1, low.b1, high.b1, high.b1)),
              b2(_mm_setr_ps(low.b2, low.b2, high.b2, high.b2)), a1(_mm_setr_ps(low.a1, low.a1, high.a1, high.a1)),
              a2(_mm_setr_ps(low.a2, low.a2, high.a2, high.a2)) {}

        [[gnu::always_inline]] __m128 sum(__m128 x, __m128 x1, __m128 x2, __m128 y1, __m128 y2) const {
            __m128 total = _mm_add_ps(_mm_mul_ps(b0, x), _mm_mul_ps(b1, x1));
            total = _mm_add_ps(total, _mm_mul_ps(b2, x2));
            total = _mm_sub_ps(total, _mm_mul_ps(a1, y1));
            return _mm_sub_ps(total, _mm_mul_ps(a2, y2));
        }

        /// The two low lanes.
        [[gnu::always_inline]] static __m128 guarded(__m128 total) {
            return _mm_cvtpd_ps(_mm_add_pd(_mm_cvtps_pd(total), _mm_set1_pd(kDenormalGuard)));
        }

        /// All four lanes.
        [[gnu::always_inline]] static __m128 guardedFour(__m128 total) {
            return _mm_movelh_ps(guarded(total), guarded(highHalf(total)));
        }

        __m128 b0, b1, b2, a1, a2;  // the first filter's in the low lanes, the second's in the high ones
    };

    /// The ghost filters inside a run: the low lanes the first on frame k, the high lanes the second on frame k - 1.
    struct Wave {
        [[gnu::always_inline]] __m128 step(__m128 x) {
            const __m128 in = _mm_movelh_ps(x, q1);
            const __m128 out = Coefficients::guardedFour(coefficients.sum(in, p1, p2, q1, q2));
            p2 = p1;
            p1 = in;
            q2 = q1;
            q1 = out;
            return highHalf(out);
        }

        Coefficients coefficients;
        __m128 p1, p2;  // the last two inputs of each lane
        __m128 q1, q2;  // and outputs
    };

    /// The two ghost filters between runs, both on the same frame, in the low lanes. What the first puts out is all
    /// that the second takes in, so their histories share those two samples.
    struct Ghosts {
        explicit Ghosts(const FeedbackChain& chain)
            : coefficients(chain.ghostLowpass, chain.ghostHighpass),
              x1(_mm_setr_ps(chain.ghostLowpass.left.x1, chain.ghostLowpass.right.x1, 0.0f, 0.0f)),
              x2(_mm_setr_ps(chain.ghostLowpass.left.x2, chain.ghostLowpass.right.x2, 0.0f, 0.0f)),
              m1(_mm_setr_ps(chain.ghostLowpass.left.y1, chain.ghostLowpass.right.y1, 0.0f, 0.0f)),
              m2(_mm_setr_ps(chain.ghostLowpass.left.y2, chain.ghostLowpass.right.y2, 0.0f, 0.0f)),
              y1(_mm_setr_ps(chain.ghostHighpass.left.y1, chain.ghostHighpass.right.y1, 0.0f, 0.0f)),
              y2(_mm_setr_ps(chain.ghostHighpass.left.y2, chain.ghostHighpass.right.y2, 0.0f, 0.0f)) {}

        /// The first filter on the first frame of a run.
        [[gnu::always_inline]] Wave begin(__m128 x) const {
            const __m128 m = Coefficients::guarded(coefficients.sum(x, x1, x2, m1, m2));
            return {coefficients, _mm_movelh_ps(x, m1), _mm_movelh_ps(x1, m2), _mm_movelh_ps(m, y1),
                    _mm_movelh_ps(m1, y2)};
        }

        /// The second filter on the last frame of a run, whose output it returns. Its lanes, the high ones, take in
        /// what the first put out last.
        [[gnu::always_inline]] __m128 end(const Wave& w) {
            const __m128 total = coefficients.sum(_mm_movelh_ps(w.q1, w.q1), w.p1, w.p2, w.q1, w.q2);
            const __m128 y = Coefficients::guarded(highHalf(total));
            x1 = w.p1;
            x2 = w.p2;
            m1 = w.q1;
            m2 = w.q2;
            y2 = highHalf(w.q1);
            y1 = y;
            return y;
        }

        template <int kLane>
        void store(StereoBiquad::State& atLowpass, StereoBiquad::State& atHighpass) const {
            atLowpass = {lane<kLane>(x1), lane<kLane>(x2), lane<kLane>(m1), lane<kLane>(m2)};
            atHighpass = {lane<kLane>(m1), lane<kLane>(m2), lane<kLane>(y1), lane<kLane>(y2)};
        }

        Coefficients coefficients;
        __m128 x1, x2;  // into the first
        __m128 m1, m2;  // from the first into the second
        __m128 y1, y2;  // from the second
    };

    /// The rest of the chain, after the ghost filters. maxps and minps answer as std::max(-kBound, x) and
    /// std::min(kBound, x) do, NaN and signed zeros included.
    template <bool kStereo, bool kLofiPasses>
    [[gnu::always_inline]] __m128 after(__m128 x) {
        x = _mm_min_ps(_mm_max_ps(x, _mm_set1_ps(-kBound)), _mm_set1_ps(kBound));
        low = _mm_add_ps(low, _mm_mul_ps(_mm_sub_ps(x, low), lowpassCoef));
        high = _mm_add_ps(high, _mm_mul_ps(_mm_sub_ps(low, high), highpassCoef));
        last = _mm_sub_ps(low, high);
        stepped = true;
        if constexpr (kLofiPasses)
            return last;
        float left = lane<0>(last);
        if constexpr (!kStereo) {
            lofi->processSample(left);
            return _mm_set_ss(left);
        }
        float right = lane<1>(last);
        lofi->processSampleStereo(left, right);
        return _mm_setr_ps(left, right, 0.0f, 0.0f);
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
