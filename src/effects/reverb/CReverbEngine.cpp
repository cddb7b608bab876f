#include "effects/reverb/CReverbEngine.h"

#include "dsp/Silence.h"
#include "dsp/Smoothing.h"
#include "dsp/TailLength.h"

#include <cmath>
#include <numeric>

namespace {

// Delays in frames. Those of the right channel are a little longer.
constexpr std::array kCombTunings{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array kAllpassTunings{556, 441, 341, 225};
constexpr int kStereoSpread = 23;

constexpr float kInputGain = 0.015f;
constexpr float kEqualiserGuard = 1e-24f;  // against denormals, as are the other tiny offsets

// The fixed equalisers behind the all-passes.
constexpr float kLowCutHz = 250.0f, kLowCutOctaves = 0.2f, kLowCutDb = -5.0f;
constexpr float kHighBoostHz = 14000.0f, kHighBoostOctaves = 0.6f, kHighBoostDb = 5.0f;

// What the sines of the modulated taps add to their loops at most, with a frame for the interpolation.
constexpr double kLongestCombExtra = 51.0;
constexpr double kLongestAllpassExtra = 23.0;

/// How far above the input a comb's sum can rise, relative to what one comb holds: eight combs, four all-passes
/// that may each double a frame, the boost and a width of 2.
constexpr double kOutputGainBound = 8.0 * 16.0 * 1.8 * 2.0;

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
    lowCut.design(StereoBiquad::Type::Peak, kLowCutHz, kLowCutOctaves, kLowCutDb, /*inOctaves=*/true);
    highBoost.design(StereoBiquad::Type::Peak, kHighBoostHz, kHighBoostOctaves, kHighBoostDb, /*inOctaves=*/true);
}

double CReverbEngine::ringFrames(const RingSettings& settings) {
    CReverbComb::Loop combLoop{};
    combLoop.feedback = settings.roomSize * 0.28f + 0.7f;
    combLoop.damp1 = settings.damp * 0.4f;
    if (!(combLoop.damp1 < 1.0f))
        return INFINITY;  // the low-pass holds what it has, and the combs recirculate it for ever

    // At 0 Hz the low-pass passes all, and adds its delay to the loop.
    const double longestLoop =
        kCombTunings.back() + kStereoSpread + kLongestCombExtra + combLoop.damp1 / (1.0 - combLoop.damp1) + 1.0;
    const double combLevel = 2.0 * kInputGain / (1.0 - std::min(std::abs(combLoop.feedback), 0.999999f));
    const double combs = Tail::ofLoop(combLoop.feedback, longestLoop, combLevel * kOutputGainBound);

    double allpasses = 0.0;
    for (const int tuning : kAllpassTunings)
        allpasses += tuning + kStereoSpread + kLongestAllpassExtra;

    StereoBiquad low;
    StereoBiquad high;
    low.design(StereoBiquad::Type::Peak, kLowCutHz, kLowCutOctaves, kLowCutDb, true);
    high.design(StereoBiquad::Type::Peak, kHighBoostHz, kHighBoostOctaves, kHighBoostDb, true);
    const double equalisers = Tail::ofBiquad(-low.a1, -low.a2) + Tail::ofBiquad(-high.a1, -high.a2);

    // What the high-pass's low-pass held when the input stopped leaves it slowly, into the combs.
    const double colourCoefficient = std::min(settings.colour * settings.colour, 1.0f);
    const double colour = colourCoefficient > 0.0 ? Tail::ofPole(1.0 - colourCoefficient) : 0.0;

    return std::max(settings.preDelayFrames, 0) + colour + combs + allpasses + equalisers;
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

inline void CReverbEngine::Channel::reverberate(const float* input, float* sums, int frames,
                                                const CReverbComb::Loop& loop) {
    std::fill_n(sums, frames, 0.0f);
    for (size_t i = 0; i < combs.size(); i += 4)
        CReverbComb::processFour(std::span(combs).subspan(i, 4), input, sums, frames, loop);
}

inline void CReverbEngine::Channel::diffuse(float* sums, int frames, float denormalGuard) {
    for (CReverbAllpass& allpass : allpasses)
        allpass.processRun(sums, frames, denormalGuard);
}

void CReverbEngine::run(const float* inL, const float* inR, float* outL, float* outR, int frames) {
    // In three passes, each of whose loops is short enough for the processor to overlap its frames: the input, the
    // combs and all-passes, and then the rest. The passes keep their state in locals, which the stores to the
    // buffers cannot touch.
    feedInput(inL, inR, frames);

    const float allpassGuard = mode == TapMode::Plain ? 1e-19f : 1e-18f;
    left.reverberate(input.data(), sumsL.data(), frames, loop);
    right.reverberate(input.data(), sumsR.data(), frames, loop);
    left.diffuse(sumsL.data(), frames, allpassGuard);
    right.diffuse(sumsR.data(), frames, allpassGuard);

    equaliseAndMix(inL, inR, outL, outR, frames);
}

/// The sum of the inputs through the pre-delay and the high-pass, into `input`.
void CReverbEngine::feedInput(const float* inL, const float* inR, int frames) {
    const bool delays = !(preDelayTarget <= 0.0f);
    const float target = preDelayTarget;
    const float coefficient = colourCoefficient;
    float smoothed = preDelaySmoothed;
    float colour = colourState;
    for (int i = 0; i < frames; ++i) {
        float sample = (inL[i] + inR[i]) * kInputGain;
        if (delays) {
            smoothed = rampStep(smoothed, target, 1e-24);
            sample = preDelayRing.readThenWrite(smoothed, sample);
        }
        colour = static_cast<float>(colour + 1e-19 + (sample - colour) * coefficient);
        input[i] = sample - colour;
    }
    preDelaySmoothed = smoothed;
    colourState = colour;
}

void CReverbEngine::equaliseAndMix(const float* inL, const float* inR, float* outL, float* outR, int frames) {
    const float straight = wet * (0.5f * width + 0.5f);
    const float across = wet * 0.5f * (1.0f - width);
    const float dryLevel = dry;
    const StereoBiquad low = lowCut;
    const StereoBiquad high = highBoost;
    StereoBiquad::State lowL = low.left, lowR = low.right, highL = high.left, highR = high.right;
    int silent = silentCount;
    for (int i = 0; i < frames; ++i) {
        const float diffuseL = sumsL[i];
        const float diffuseR = sumsR[i];
        silent = countSilentFrame(silent, diffuseL, diffuseR);

        const float l = high.process(highL, low.process(lowL, diffuseL, kEqualiserGuard), kEqualiserGuard);
        const float r = high.process(highR, low.process(lowR, diffuseR, kEqualiserGuard), kEqualiserGuard);
        outL[i] = straight * l + across * r + dryLevel * inL[i];
        outR[i] = straight * r + across * l + dryLevel * inR[i];
    }
    lowCut.left = lowL;
    lowCut.right = lowR;
    highBoost.left = highL;
    highBoost.right = highR;
    silentCount = silent;
}
