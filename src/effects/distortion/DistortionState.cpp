#include "effects/distortion/DistortionState.h"

#include "effects/distortion/RationalShaper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kTableSteps = 32000;

constexpr auto kShaperTable = [] {
    constexpr RationalShaper kShaper{160.0f};
    std::array<float, kTableSteps + 1> table{};
    for (int i = 0; i <= kTableSteps; ++i)
        table[i] = kShaper(static_cast<float>(i) / (kTableSteps + 1)) * 0.28f;
    return table;
}();

float lookUpShaper(float sample) {
    // Limited before it becomes an index, and in an order that catches NaN too.
    const float step = std::min(float{kTableSteps}, std::abs(sample * kTableSteps));
    return std::copysign(kShaperTable[static_cast<int>(step)], sample);
}

float clip(float sample, float low, float high) {
    return std::min(std::max(sample, low), high);
}

/// Over the first tenth of the level, an algorithm fades in: 0..1.
float fadeIn(float level) {
    return static_cast<float>(std::min(level / 0.1, 1.0));
}

/// Flush-to-zero is off, and a one-pole filter in silence would come to rest on a slow denormal.
DistortionState::Channel withoutDenormals(DistortionState::Channel channel) {
    const auto flush = [](float memory) { return std::abs(memory) < 1e-25f ? 0.0f : memory; };
    return {flush(channel.pre), flush(channel.post)};
}

/// The path that all algorithms share. `shape` gets the input before and after the tone filter.
template <class Shape>
void distort(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames, float postGain, float wet,
             Shape shape) {
    const auto processSample = [=, tone = state.toneCoefficient,
                                smoothing = state.clipCoefficient](float dry, DistortionState::Channel& channel) {
        channel.pre += (dry - channel.pre) * tone;
        channel.post += (shape(dry, dry - channel.pre) - channel.post) * smoothing;
        return dry + (channel.post * postGain - dry) * wet;
    };

    DistortionState::Channel left = state.left;
    DistortionState::Channel right = state.right;
    for (int i = 0; i < frames; ++i) {
        out.left[i] = processSample(in.left[i], left);
        out.right[i] = processSample(in.right[i], right);
    }
    state.left = withoutDenormals(left);
    state.right = withoutDenormals(right);
}

}  // namespace

void distortDigital(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames) {
    const float asymmetry = std::abs(state.symmetry);
    const float favoured = state.symmetry > 0.0f ? 1.0f : -1.0f;
    const float dryShare = 1.0f - fadeIn(state.level);

    distort(in, out, state, frames, 1.0f, state.mix,
            [=, level = state.level, gain = state.gain](float dry, float toned) {
                const float shaped = toned + (lookUpShaper(toned) - toned) * level;
                const float boosted = asymmetry * dry + shaped;
                const float squashed = favoured * clip(favoured * shaped + asymmetry / 4.0f, -1.0f, 0.0f);
                const float lopsided = favoured * dry >= 0.0f ? boosted : squashed;
                const float faded = shaped + (dry - shaped) * dryShare;
                return (faded + (lopsided - faded) * asymmetry) * gain;
            });
}

void distortClip(const StereoBuffer& in, StereoBuffer& out, DistortionState& state, int frames) {
    const auto threshold = static_cast<float>(1.0 - 0.875 * state.level);
    const float drive = (19.0f * state.level + 1.0f) * threshold;
    const float asymmetry = std::abs(state.symmetry);
    const float wide = (1.0f + 3.0f * asymmetry) * threshold;
    const float narrow = (1.0f - asymmetry) * threshold;
    const float high = state.symmetry > 0.0f ? wide : narrow;
    const float low = state.symmetry > 0.0f ? -narrow : -wide;

    distort(in, out, state, frames, 1.0f, state.mix,
            [=, gain = state.gain](float, float toned) { return clip(toned * drive, low, high) * gain; });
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
            [=](float, float toned) { return clip(toned * drive, low, high) * asymmetryGain; });
}
