#include "effects/reverb/CReverbEngine.h"

#include "dsp/Silence.h"
#include "dsp/Smoothing.h"

#include <numeric>

namespace {

// Delays in frames. Those of the right channel are a little longer.
constexpr std::array kCombTunings{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array kAllpassTunings{556, 441, 341, 225};
constexpr int kStereoSpread = 23;

constexpr float kInputGain = 0.015f;
constexpr float kEqualiserGuard = 1e-24f;  // against denormals, as are the other tiny offsets

constexpr int storageFor(std::span<const int> tunings) {
    return std::accumulate(tunings.begin(), tunings.end(), 0,
                           [](int sum, int tuning) { return sum + 2 * tuning + kStereoSpread; });
}

}  // namespace

/// Calls `action(tap, i)`, where i counts the combs or the all-passes of a channel.
template <class Action>
void CReverbEngine::forEachTap(Action action) {
    for (Channel* channel : {&left, &right}) {
        for (size_t i = 0; i < channel->combs.size(); ++i)
            action(channel->combs[i], i);
        for (size_t i = 0; i < channel->allpasses.size(); ++i)
            action(channel->allpasses[i], i);
    }
}

CReverbEngine::CReverbEngine(TapMode tapMode, int rate)
    : mode(tapMode), tapStorage(storageFor(kCombTunings) + storageFor(kAllpassTunings)),
      preDelayRing(tapMode == TapMode::Plain ? rate + 1 : rate) {
    std::span<float> unused = tapStorage;
    const auto bindPair = [&](ReverbTap& leftTap, ReverbTap& rightTap, int tuning) {
        leftTap.bind(unused.first(tuning));
        rightTap.bind(unused.subspan(tuning, tuning + kStereoSpread));
        unused = unused.subspan(2 * tuning + kStereoSpread);
    };
    for (size_t i = 0; i < kCombTunings.size(); ++i)
        bindPair(left.combs[i], right.combs[i], kCombTunings[i]);
    for (size_t i = 0; i < kAllpassTunings.size(); ++i)
        bindPair(left.allpasses[i], right.allpasses[i], kAllpassTunings[i]);

    setRoomSize(0.5f);
    setDamp(0.5f);
    lowCut.design(StereoBiquad::Type::Peak, 250.0f, 0.2f, -5.0f, /*inOctaves=*/true);
    highBoost.design(StereoBiquad::Type::Peak, 14000.0f, 0.6f, 5.0f, /*inOctaves=*/true);
}

void CReverbEngine::setDamp(float x) {
    loop.damp1 = x * 0.4f;
    loop.damp2 = 1.0f - loop.damp1;
}

void CReverbEngine::setColour(float x) {
    colourCoefficient = std::min(x * x, 1.0f);
    // At 0 the filter stands still, and what it held would feed the combs a steady offset for ever.
    if (colourCoefficient == 0.0f)
        colourState = 0.0f;
}

void CReverbEngine::setPreDelay(int frames) {
    preDelayTarget = static_cast<float>(frames);
    tailLimit = std::min(frames, std::numeric_limits<int>::max() - kTailMargin) + kTailMargin;
}

void CReverbEngine::setModDepth(float depth) {
    forEachTap([=](ReverbTap& tap, size_t) { tap.setDepth(depth); });
}

void CReverbEngine::setTapOffsets(float frames) {
    forEachTap([=](ReverbTap& tap, size_t i) { tap.setOffset(fastmath::toInt(static_cast<float>(i) * frames)); });
}

void CReverbEngine::mute() {
    forEachTap([](auto& tap, size_t) { tap.mute(); });
    preDelayRing.clear();
    lowCut.reset();
    highBoost.reset();
    colourState = 0.0f;
    preDelaySmoothed = preDelayTarget;
}

void CReverbEngine::process(const float* inL, const float* inR, float* outL, float* outR, int frames) {
    for (int done = 0; done < frames;) {
        int length = std::min(frames - done, kLongestRun);
        forEachTap([&](const ReverbTap& tap, size_t) { length = std::min(length, tap.framesUntilWrap()); });
        run(inL + done, inR + done, outL + done, outR + done, length);
        if (mode == TapMode::Modulated)
            forEachTap([=](auto& tap, size_t) { tap.modulate(length); });
        forEachTap([=](ReverbTap& tap, size_t) { tap.advance(length); });
        done += length;
    }
}

inline float CReverbEngine::preDelay(float sample) {
    if (preDelayTarget <= 0.0f)
        return sample;
    preDelaySmoothed = rampStep(preDelaySmoothed, preDelayTarget, 1e-24);
    return preDelayRing.readThenWrite(preDelaySmoothed, sample);
}

inline float CReverbEngine::highPass(float sample) {
    colourState = static_cast<float>(colourState + 1e-19 + (sample - colourState) * colourCoefficient);
    return sample - colourState;
}

inline float CReverbEngine::equalise(StereoBiquad::State StereoBiquad::*channel, float sample) {
    return highBoost.process(highBoost.*channel, lowCut.process(lowCut.*channel, sample, kEqualiserGuard),
                             kEqualiserGuard);
}

inline void CReverbEngine::Channel::reverberate(const float* input, float* sums, int frames,
                                                const CReverbComb::Loop& loop) {
    std::fill_n(sums, frames, 0.0f);
    for (size_t i = 0; i < combs.size(); i += 4)
        CReverbComb::processFour(std::span(combs).subspan(i, 4), input, sums, frames, loop);
}

inline float CReverbEngine::Channel::diffuse(int frame, float sum, float denormalGuard) {
#pragma GCC unroll 4
    for (CReverbAllpass& allpass : allpasses)
        sum = allpass.process(frame, sum, denormalGuard);
    return sum;
}

void CReverbEngine::run(const float* inL, const float* inR, float* outL, float* outR, int frames) {
    const float allpassGuard = mode == TapMode::Plain ? 1e-19f : 1e-18f;
    const float straight = wet * (0.5f * width + 0.5f);
    const float across = wet * 0.5f * (1.0f - width);

    // In three passes, each of whose loops is short enough for the processor to overlap its frames: the input, the
    // combs, and then the rest.
    for (int i = 0; i < frames; ++i)
        input[i] = highPass(preDelay((inL[i] + inR[i]) * kInputGain));

    left.reverberate(input.data(), sumsL.data(), frames, loop);
    right.reverberate(input.data(), sumsR.data(), frames, loop);

    for (int i = 0; i < frames; ++i) {
        const float diffuseL = left.diffuse(i, sumsL[i], allpassGuard);
        const float diffuseR = right.diffuse(i, sumsR[i], allpassGuard);
        silentCount = countSilentFrame(silentCount, diffuseL, diffuseR);

        const float l = equalise(&StereoBiquad::left, diffuseL);
        const float r = equalise(&StereoBiquad::right, diffuseR);
        outL[i] = straight * l + across * r + dry * inL[i];
        outR[i] = straight * r + across * l + dry * inR[i];
    }
}
