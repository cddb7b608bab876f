#include "effects/distortion/DistortionState.h"

#include "dsp/StereoFrame.h"
#include "effects/distortion/RationalShaper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <emmintrin.h>

namespace {

constexpr int kTableSteps = 32000;

constexpr auto kShaperTable = [] {
    constexpr RationalShaper kShaper{160.0f};
    std::array<float, kTableSteps + 1> table{};
    for (int i = 0; i <= kTableSteps; ++i)
        table[i] = kShaper(static_cast<float>(i) / (kTableSteps + 1)) * 0.28f;
    return table;
}();

/// All four elements, for two frames at once.
StereoFrame lookUpShaper(StereoFrame frame) {
    // Limited before it becomes an index, which catches NaN too.
    const StereoFrame step = clampFrame(absFrame(frame) * float{kTableSteps}, 0.0f, kTableSteps);
    const __m128i index = _mm_cvttps_epi32(step);
    const StereoFrame shaped{kShaperTable[_mm_cvtsi128_si32(index)],
                             kShaperTable[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 1))],
                             kShaperTable[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 2))],
                             kShaperTable[_mm_cvtsi128_si32(_mm_shuffle_epi32(index, 3))]};
    return _mm_or_ps(shaped, _mm_and_ps(frame, bothChannels(-0.0f)));  // the sign of the input
}

/// Over the first tenth of the level, an algorithm fades in: 0..1.
float fadeIn(float level) {
    return static_cast<float>(std::min(level / 0.1, 1.0));
}

/// Flush-to-zero is off, and a one-pole filter in silence would come to rest on a slow denormal.
StereoFrame withoutDenormals(StereoFrame memory) {
    return absFrame(memory) < 1e-25f ? StereoFrame{} : memory;
}

/// The path that all algorithms share. `shape` gets the input before and after the tone filter. The two filters
/// depend on the frame before, the shape does not: two frames at once give it both in one register, the left and right
/// of the first and then of the second, which halves the work of a costly shape.
template <int FramesAtOnce = 1, class Shape>
void distort(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames, float postGain, float wet,
             Shape shape) {
    const float tone = state.toneCoefficient;
    const float smoothing = state.clipCoefficient;
    StereoFrame pre{state.left.pre, state.right.pre};
    StereoFrame post{state.left.post, state.right.post};

    const auto dryAt = [&](int i) { return StereoFrame{in.left[i], in.right[i]}; };
    const auto filterIn = [&](StereoFrame dry) {
        pre += (dry - pre) * tone;
        return dry - pre;
    };
    const auto filterOut = [&](int i, StereoFrame dry, StereoFrame shaped) {
        post += (shaped - post) * smoothing;
        const StereoFrame mixed = dry + (post * postGain - dry) * wet;
        out.left[i] = mixed[0];
        out.right[i] = mixed[1];
    };

    int i = 0;
    if constexpr (FramesAtOnce == 2) {
        for (; i + 1 < frames; i += 2) {
            const StereoFrame first = dryAt(i);
            const StereoFrame second = dryAt(i + 1);  // read before the first is written: they may be one buffer
            const StereoFrame firstToned = filterIn(first);
            const StereoFrame shaped = shape(_mm_movelh_ps(first, second), _mm_movelh_ps(firstToned, filterIn(second)));
            filterOut(i, first, shaped);
            filterOut(i + 1, second, _mm_movehl_ps(shaped, shaped));
        }
    }
    for (; i < frames; ++i) {
        const StereoFrame dry = dryAt(i);
        filterOut(i, dry, shape(dry, filterIn(dry)));
    }

    pre = withoutDenormals(pre);
    post = withoutDenormals(post);
    state.left = {pre[0], post[0]};
    state.right = {pre[1], post[1]};
}

/// The "Digital" shaper with what is constant over a block. A share of 0 leaves its term out, which saves the loop
/// most of its work in the usual settings: no asymmetry, and a level above the fade-in.
template <bool Asymmetric, bool Fading>
void shapeDigitally(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames, float asymmetry,
                    float dryShare) {
    // The half that the symmetry favours is driven harder; the other one is pulled towards 0 and limited.
    const float favoured = state.symmetry > 0.0f ? 1.0f : -1.0f;
    const float pull = favoured * (asymmetry / 4.0f);
    const float lowest = favoured > 0.0f ? -1.0f : 0.0f;
    const float highest = lowest + 1.0f;
    const auto shape = [=, level = state.level, gain = state.gain](StereoFrame dry, StereoFrame toned) {
        const StereoFrame shaped = toned + (lookUpShaper(toned) - toned) * level;
        StereoFrame faded = shaped;
        if constexpr (Fading)
            faded = shaped + (dry - shaped) * dryShare;
        if constexpr (!Asymmetric)
            return faded * gain;
        const StereoFrame boosted = asymmetry * dry + shaped;
        const StereoFrame squashed = clampFrame(shaped + pull, lowest, highest);
        const StereoFrame lopsided = favoured * dry >= 0.0f ? boosted : squashed;
        return (faded + (lopsided - faded) * asymmetry) * gain;
    };
    distort<2>(in, out, state, frames, 1.0f, state.mix, shape);
}

}  // namespace

void distortDigital(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames) {
    const float asymmetry = std::abs(state.symmetry);
    const float dryShare = 1.0f - fadeIn(state.level);
    using Shaper = void (*)(const StereoBuffer&, StereoBuffer&, DistortionState&, int, float, float);
    constexpr Shaper kShapers[] = {shapeDigitally<false, false>, shapeDigitally<false, true>,
                                   shapeDigitally<true, false>, shapeDigitally<true, true>};
    kShapers[2 * (asymmetry != 0.0f) + (dryShare != 0.0f)](in, out, state, frames, asymmetry, dryShare);
}

void distortClip(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames) {
    const auto threshold = static_cast<float>(1.0 - 0.875 * state.level);
    const float drive = (19.0f * state.level + 1.0f) * threshold;
    const float asymmetry = std::abs(state.symmetry);
    const float wide = (1.0f + 3.0f * asymmetry) * threshold;
    const float narrow = (1.0f - asymmetry) * threshold;
    const float high = state.symmetry > 0.0f ? wide : narrow;
    const float low = state.symmetry > 0.0f ? -narrow : -wide;

    distort(in, out, state, frames, 1.0f, state.mix, [=, gain = state.gain](StereoFrame, StereoFrame toned) {
        return clampFrame(toned * drive, low, high) * gain;
    });
}

void distortLogic(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames) {
    constexpr float kFullDrive = 125.892586f;   // +42 dB
    constexpr float kThreshold = 0.063095726f;  // -24 dB
    constexpr float kMakeUp = 2.981072f;        // added to 1: +12 dB

    const float drive = state.level * state.level * kFullDrive + 1.0f;
    const float asymmetry = std::abs(state.symmetry);
    const float asymmetryGain = 1.0f + kMakeUp * (1.0f - asymmetry);
    const float wide = (1.0f - kThreshold) * asymmetry + kThreshold;
    const float narrow = kThreshold * (1.0f - asymmetry);
    const float high = state.symmetry >= 0.0f ? wide : narrow;
    const float low = state.symmetry >= 0.0f ? -narrow : -wide;

    distort(in, out, state, frames, state.gain, fadeIn(state.level) * state.mix,
            [=](StereoFrame, StereoFrame toned) { return clampFrame(toned * drive, low, high) * asymmetryGain; });
}
