#include "effects/modulation/CMultimodeDelay.h"

#include "dsp/CMonoDelayBase.h"
#include "dsp/NoteLength.h"
#include "dsp/Silence.h"

#include <new>

namespace DSP::DELAY {
namespace {

constexpr int kDryDelayLength = 352800;

/// PingPongStereo needs most: two rings of twice the delay, a gap apart.
constexpr int kStorePerDelaySample = 4;
constexpr int kRingGap = 10;
constexpr int kStoreMargin = 100;

/// 512 MB: enough for the longest delay at 1 bpm and 48 kHz, or at 20 bpm and any rate.
constexpr int64_t kLargestStore = 1 << 27;

struct Pattern {
    int leftUnits;
    int rightUnits;
};

/// Where both sides have the same number of units, the right one is a millisecond longer.
constexpr Pattern kPatterns[CMultimodeDelay::kPatternCount] = {{1, 3}, {2, 3}, {2, 5}, {3, 4}, {3, 5}, {3, 6},
                                                               {4, 5}, {7, 8}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};

}  // namespace

/// A stretch of the store, and a head that reads and then overwrites one sample after the other.
struct CMultimodeDelay::Ring {
    float* start;
    int length;
    int head;

    Ring(float* first, int samples, int position) : start(first), length(samples), head(position % samples) {}

    float read() const { return start[head]; }

    void write(float sample) {
        start[head] = sample;
        head = head + 1 < length ? head + 1 : 0;
    }
};

struct CMultimodeDelay::Frame {
    float left;
    float right;
};

CMultimodeDelay::CMultimodeDelay() : store(std::make_unique<MEMORY::CFloatBuffer>(kStoreMargin * 2)), dryDelay(kDryDelayLength) {
    if (!store->data())
        throw std::bad_alloc();
    setDelayTime(timeMs);
    setModulationDepth(1.0f);
    chain.design(settings);
}

// Both loops work on a copy of the chain, which the compiler can keep apart from the samples that they write.

/// `input(i)` is what frame i adds to the loop.
template <class Input>
void CMultimodeDelay::runMono(StereoBuffer& out, int frames, Input input) {
    Ring ring(store->data(), delayLength, headA);
    FeedbackChain loop = chain;
    for (int i = 0; i < frames; ++i) {
        const float echo = ring.read();
        out.left[i] = out.right[i] = vibrato.processSample(echo);
        ring.write(loop.processMono(echo * feedback + input(i)));
    }
    chain = loop;
    headA = ring.head;
}

/// `feed(i, echo)` is what goes into the loop at frame i. The heads move together, frame by frame: on a shared ring
/// neither then gets to read what the other writes later, however short the delay.
template <class Feed>
void CMultimodeDelay::runStereo(Ring left, Ring right, StereoBuffer& out, int frames, Feed feed) {
    const bool watchesSilence = mode == DelayMode::PingPongStereo || mode == DelayMode::Pattern;
    FeedbackChain loop = chain;
    for (int i = 0; i < frames; ++i) {
        const Frame echo{left.read(), right.read()};
        vibrato.processStereoFrame(echo.left, echo.right, &out.left[i], &out.right[i]);
        Frame next = feed(i, echo);
        loop.processStereo(next.left, next.right);
        left.write(next.left);
        right.write(next.right);
        if (watchesSilence)
            silenceCount = countSilentFrame(silenceCount, next.left, next.right);
    }
    chain = loop;
    headA = left.head;
    headB = right.head;
}

void CMultimodeDelay::process(const StereoBuffer& in, StereoBuffer& out, int frames) {
    const auto mean = [&](int i) { return (in.left[i] + in.right[i]) * 0.5f; };
    const auto bothInputs = [&](int i, Frame echo) {
        return Frame{echo.left * feedback + in.left[i], echo.right * feedback + in.right[i]};
    };
    const auto meanIntoLeft = [&](int i, Frame echo) {
        return Frame{echo.left * feedback + mean(i), echo.right * feedback};
    };
    const auto rightHeldBack = [&](int i, Frame echo) {
        const float held = dryDelay.readThenWrite(static_cast<float>(delayLength), in.right[i]);
        out.right[i] += held;
        return Frame{echo.left * feedback + in.left[i], (echo.right + held) * feedback};
    };

    float* const start = store->data();
    const int ringLength = 2 * delayLength;
    const Ring longRing(start, ringLength, headA);
    const Ring halfwayRound(start, ringLength, longRing.head + delayLength);

    switch (mode) {
    case DelayMode::Mono:
        runMono(out, frames, mean);
        break;
    case DelayMode::MonoLeft:
    case DelayMode::MonoRight:
        runMono(out, frames, [side = mode == DelayMode::MonoLeft ? in.left : in.right](int i) { return side[i]; });
        break;
    case DelayMode::Stereo:
        runStereo({start, delayLength, headA}, {start + delayLength, delayLength, headA}, out, frames, bothInputs);
        break;
    case DelayMode::CrossOver:
        runStereo(longRing, halfwayRound, out, frames, bothInputs);
        break;
    case DelayMode::PingPong:
        runStereo(longRing, halfwayRound, out, frames, meanIntoLeft);
        break;
    case DelayMode::PingPongStereo:
        runStereo(longRing, {start + ringLength + kRingGap, ringLength, headA}, out, frames, rightHeldBack);
        break;
    case DelayMode::Pattern:
        runStereo({start, patternLengthLeft, headA}, {start + store->length() / 2, patternLengthRight, headB}, out,
                  frames, bothInputs);
        break;
    }
    active = silenceCount < delayLength;
}

void CMultimodeDelay::reset() {
    store->clear();
    dryDelay.clear();
    vibrato.reset();
    chain.reset();
}

void CMultimodeDelay::setSampleRate(float rate) {
    redesign(settings.sampleRate, rate);
    vibrato.setSampleRate(rate);
    setDelayTime(timeMs);
}

void CMultimodeDelay::setDelayTime(float ms) {
    const int wanted = std::max(1, millisecondsToSamples(ms, settings.sampleRate));
    growStore(int64_t{wanted} * kStorePerDelaySample + kStoreMargin);
    timeMs = ms;
    delayLength = std::min(wanted, (store->length() - kStoreMargin) / kStorePerDelaySample);
    headA = 0;
    headB = delayLength;
}

void CMultimodeDelay::setPatternLengths(int pattern, int unit) {
    const auto [leftUnits, rightUnits] = kPatterns[std::clamp(pattern, 0, kPatternCount - 1)];
    const int extra = leftUnits == rightUnits ? millisecondsToSamples(1.0f, settings.sampleRate) : 0;
    const int64_t left = pattern < 0 ? 0 : int64_t{unit} * leftUnits;
    const int64_t right = pattern < 0 ? 0 : int64_t{unit} * rightUnits + extra;
    growStore(2 * std::max(left, right));

    const auto toFit = [this](int64_t length) { return static_cast<int>(std::clamp<int64_t>(length, 1, store->length() / 2)); };
    patternLengthLeft = toFit(left);
    patternLengthRight = toFit(right);
}

void CMultimodeDelay::ensureTempoCapacity(float bpm) {
    growStore(int64_t{2} * noteLengthSamples(bpm, kNote1_16, settings.sampleRate));
}

void CMultimodeDelay::setMode(DelayMode newMode) {
    mode = newMode;
    chain.reset();
}

void CMultimodeDelay::redesign(float& setting, float value) {
    setting = value;
    chain.design(settings);
}

void CMultimodeDelay::growStore(int64_t floats) {
    if (floats <= store->length() || floats > kLargestStore)
        return;
    std::unique_ptr<MEMORY::CFloatBuffer> larger(new (std::nothrow) MEMORY::CFloatBuffer(static_cast<int>(floats)));
    if (larger && larger->data())
        store = std::move(larger);
}

}  // namespace DSP::DELAY
