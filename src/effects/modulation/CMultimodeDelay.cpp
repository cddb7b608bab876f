#include "effects/modulation/CMultimodeDelay.h"

#include "dsp/CMonoDelayBase.h"
#include "dsp/FloatBuffer.h"
#include "dsp/NoteLength.h"
#include "dsp/Silence.h"

#include <algorithm>
#include <new>
#include <span>
#include <utility>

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

    /// What the next `n` reads would give, `n` being at most the length; the head stays.
    void peek(float* to, int n) const {
        const int beforeEnd = std::min(n, length - head);
        std::copy_n(start + head, beforeEnd, to);
        std::copy_n(start, n - beforeEnd, to + beforeEnd);
    }

    /// Writes `n` samples, at most the length, as many calls of `write` would.
    void write(const float* from, int n) {
        const int beforeEnd = std::min(n, length - head);
        std::copy_n(from, beforeEnd, start + head);
        std::copy_n(from + beforeEnd, n - beforeEnd, start);
        head += n;
        if (head >= length)
            head -= length;
    }
};

struct CMultimodeDelay::Frame {
    float left;
    float right;
};

namespace {

/// The loops below take the echoes of up to this many frames at a time from the store, and put the frames for the
/// store back at the end.
constexpr int kStretch = 256;

}  // namespace

CMultimodeDelay::CMultimodeDelay()
    : store(std::make_unique<MEMORY::CFloatBuffer>(kStoreMargin * 2)), capacity(store->length()),
      dryDelay(kDryDelayLength) {
    if (!store->data())
        throw std::bad_alloc();
    setDelayTime(timeMs);
    setModulationDepth(1.0f);
    chain.design(settings);
}

// The loops work frame by frame, in the order of the signal path, on copies of the chain and the vibrato that the
// compiler can keep in registers. Whatever a frame writes into the store is read `reach` frames later at the
// earliest, so a stretch of up to that many frames can take all its echoes first and write all its results last.

/// `input(i)` is what frame i adds to the loop.
template <class Input>
void CMultimodeDelay::runMono(StereoBuffer& out, int frames, Input input) {
    Ring ring(store->data(), delayLength, headA);
    FeedbackChain::Lanes loop(chain);
    FX::CVibrato::Run sweep(vibrato);
    const bool atRest = sweep.atRest();
    if (loop.passesLofiUnchanged())
        atRest ? runMonoWith<true, true>(loop, sweep, ring, out, frames, input)
               : runMonoWith<true, false>(loop, sweep, ring, out, frames, input);
    else
        atRest ? runMonoWith<false, true>(loop, sweep, ring, out, frames, input)
               : runMonoWith<false, false>(loop, sweep, ring, out, frames, input);
    loop.finishMono(chain);
    sweep.finish(vibrato);
    headA = ring.head;
}

template <bool kLofiPasses, bool kVibratoAtRest, class Input>
void CMultimodeDelay::runMonoWith(FeedbackChain::Lanes& loopState, FX::CVibrato::Run& sweepState, Ring& ring,
                                  StereoBuffer& out, int frames, Input& input) {
    // Copies whose address is never taken, for the compiler to keep in registers.
    FeedbackChain::Lanes loop = loopState;
    FX::CVibrato::Run sweep = sweepState;
    const float gain = feedback;
    float echoes[kStretch];
    float next[kStretch];
    for (int first = 0; first < frames;) {
        const int n = std::min({kStretch, frames - first, ring.length});
        ring.peek(echoes, n);
        const auto frameInput = [&](int k) {
            const int i = first + k;
            out.left[i] = out.right[i] = sweep.sample<kVibratoAtRest>(echoes[k]);
            return _mm_set_ss(echoes[k] * gain + input(i));
        };
        loop.run<false, kLofiPasses>(n, frameInput, [&](int k, __m128 y) { _mm_store_ss(&next[k], y); });
        ring.write(next, n);
        first += n;
    }
    loopState = loop;
    sweepState = sweep;
}

/// `feed(i, echo)` is what goes into the loop at frame i. The heads move together, frame by frame: on a shared ring
/// neither then gets to read what the other writes later, however short the delay.
template <class Feed>
void CMultimodeDelay::runStereo(Ring left, Ring right, int reach, StereoBuffer& out, int frames, Feed feed) {
    const bool watchesSilence = mode == DelayMode::PingPongStereo || mode == DelayMode::Pattern;
    FeedbackChain::Lanes loop(chain);
    FX::CVibrato::Run sweep(vibrato);
    const bool atRest = sweep.atRest();
    const auto with = [&]<bool kLofiPasses, bool kVibratoAtRest>() {
        if (watchesSilence)
            runStereoWith<kLofiPasses, kVibratoAtRest, true>(loop, sweep, left, right, reach, out, frames, feed);
        else
            runStereoWith<kLofiPasses, kVibratoAtRest, false>(loop, sweep, left, right, reach, out, frames, feed);
    };
    if (loop.passesLofiUnchanged())
        atRest ? with.template operator()<true, true>() : with.template operator()<true, false>();
    else
        atRest ? with.template operator()<false, true>() : with.template operator()<false, false>();
    loop.finishStereo(chain);
    sweep.finish(vibrato);
    headA = left.head;
    headB = right.head;
}

template <bool kLofiPasses, bool kVibratoAtRest, bool kWatchesSilence, class Feed>
void CMultimodeDelay::runStereoWith(FeedbackChain::Lanes& loopState, FX::CVibrato::Run& sweepState, Ring& left,
                                    Ring& right, int reach, StereoBuffer& out, int frames, Feed feed) {
    FeedbackChain::Lanes loop = loopState;
    FX::CVibrato::Run sweep = sweepState;
    float echoLeft[kStretch];
    float echoRight[kStretch];
    float nextLeft[kStretch];
    float nextRight[kStretch];
    int silent = silenceCount;
    for (int first = 0; first < frames;) {
        const int n = std::min({kStretch, frames - first, reach});
        left.peek(echoLeft, n);
        right.peek(echoRight, n);
        const auto frameInput = [&](int k) {
            const int i = first + k;
            const Frame echo{echoLeft[k], echoRight[k]};
            sweep.stereoFrame<kVibratoAtRest>(echo.left, echo.right, &out.left[i], &out.right[i]);
            const Frame next = feed(i, echo);
            return _mm_setr_ps(next.left, next.right, 0.0f, 0.0f);
        };
        const auto frameOutput = [&](int k, __m128 y) {
            _mm_store_ss(&nextLeft[k], y);
            _mm_store_ss(&nextRight[k], _mm_shuffle_ps(y, y, 1));
            if constexpr (kWatchesSilence)
                silent = countSilentFrame(silent, nextLeft[k], nextRight[k]);
        };
        loop.run<true, kLofiPasses>(n, frameInput, frameOutput);
        left.write(nextLeft, n);
        right.write(nextRight, n);
        first += n;
    }
    silenceCount = silent;
    loopState = loop;
    sweepState = sweep;
}

void CMultimodeDelay::process(const StereoBuffer& in, StereoBuffer& out, int frames) {
    const float gain = feedback;
    const auto mean = [&](int i) { return (in.left[i] + in.right[i]) * 0.5f; };
    // The lambdas keep their own copy of the gain, which the loops then hold in a register.
    const auto bothInputs = [&, gain](int i, Frame echo) {
        return Frame{echo.left * gain + in.left[i], echo.right * gain + in.right[i]};
    };
    const auto meanIntoLeft = [&, gain](int i, Frame echo) {
        return Frame{echo.left * gain + mean(i), echo.right * gain};
    };
    const auto rightHeldBack = [&, gain](int i, Frame echo) {
        const float held = dryDelay.readThenWrite(static_cast<float>(delayLength), in.right[i]);
        out.right[i] += held;
        return Frame{echo.left * gain + in.left[i], (echo.right + held) * gain};
    };

    noteWrites(frames);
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
        runStereo({start, delayLength, headA}, {start + delayLength, delayLength, headA}, delayLength, out, frames,
                  bothInputs);
        break;
    case DelayMode::CrossOver:
        runStereo(longRing, halfwayRound, delayLength, out, frames, bothInputs);
        break;
    case DelayMode::PingPong:
        runStereo(longRing, halfwayRound, delayLength, out, frames, meanIntoLeft);
        break;
    case DelayMode::PingPongStereo:
        runStereo(longRing, {start + ringLength + kRingGap, ringLength, headA}, ringLength, out, frames, rightHeldBack);
        break;
    case DelayMode::Pattern:
        runStereo({start, patternLengthLeft, headA}, {start + capacity / 2, patternLengthRight, headB},
                  std::min(patternLengthLeft, patternLengthRight), out, frames, bothInputs);
        break;
    }
    active = silenceCount < delayLength;
}

/// What `process` is about to write, as the rings there lie.
void CMultimodeDelay::noteWrites(int frames) {
    const auto note = [this, frames](int64_t ringStart, int length, int head) {
        const int from = head % length;
        if (from + frames <= length)
            written.include(ringStart + from, ringStart + from + frames);
        else
            written.include(ringStart, ringStart + length);
    };
    const int ringLength = 2 * delayLength;
    switch (mode) {
    case DelayMode::Mono:
    case DelayMode::MonoLeft:
    case DelayMode::MonoRight:
        note(0, delayLength, headA);
        break;
    case DelayMode::Stereo:
        note(0, delayLength, headA);
        note(delayLength, delayLength, headA);
        break;
    case DelayMode::CrossOver:
    case DelayMode::PingPong:
        note(0, ringLength, headA);
        note(0, ringLength, headA % ringLength + delayLength);
        break;
    case DelayMode::PingPongStereo:
        note(0, ringLength, headA);
        note(ringLength + kRingGap, ringLength, headA);
        dryDelayWrites += frames;
        break;
    case DelayMode::Pattern:
        note(0, patternLengthLeft, headA);
        note(capacity / 2, patternLengthRight, headB);
        break;
    }
}

void CMultimodeDelay::Written::include(int64_t begin, int64_t end) {
    for (Span& span : std::span(spans).first(count)) {
        if (begin <= span.end && span.begin <= end) {
            span = {std::min(span.begin, begin), std::max(span.end, end)};
            return;
        }
    }
    if (count < kMostSpans) {
        spans[count++] = {begin, end};
        return;
    }
    const auto gap = [&](const Span& span) { return std::max(span.begin - end, begin - span.end); };
    Span& nearest = *std::ranges::min_element(spans, {}, gap);
    nearest = {std::min(nearest.begin, begin), std::max(nearest.end, end)};
}

/// Only what has been written is cleared: a long store that held a short delay costs no more than the short one.
void CMultimodeDelay::Written::clear(float* store) {
    for (const Span& span : std::span(spans).first(count))
        clearFloatBuffer(store + span.begin, static_cast<int>(span.end - span.begin));
    count = 0;
}

void CMultimodeDelay::Written::copy(const float* from, float* to) const {
    for (const Span& span : std::span(spans).first(count))
        std::copy(from + span.begin, from + span.end, to + span.begin);
}

void CMultimodeDelay::clearStore() {
    written.clear(store->data());
}

void CMultimodeDelay::reset() {
    clearStore();
    // From a clear start the dry delay writes its elements in turn.
    std::fill_n(dryDelay.data.begin(), std::min<int64_t>(dryDelayWrites, std::ssize(dryDelay.data)), 0.0f);
    dryDelay.position = 0;
    dryDelayWrites = 0;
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
    growStore(storeForDelayTime(ms));
    timeMs = ms;
    delayLength = std::min(wanted, (capacity - kStoreMargin) / kStorePerDelaySample);
    headA = 0;
    headB = delayLength;
}

int64_t CMultimodeDelay::storeForDelayTime(float ms) const {
    const int wanted = std::max(1, millisecondsToSamples(ms, settings.sampleRate));
    return int64_t{wanted} * kStorePerDelaySample + kStoreMargin;
}

namespace {

/// The two ring lengths of a pattern, before they are cut to fit the store.
std::pair<int64_t, int64_t> patternLengths(int pattern, int unit, float sampleRate) {
    const auto [leftUnits, rightUnits] = kPatterns[std::clamp(pattern, 0, CMultimodeDelay::kPatternCount - 1)];
    const int extra = leftUnits == rightUnits ? millisecondsToSamples(1.0f, sampleRate) : 0;
    if (pattern < 0)
        return {0, 0};
    return {int64_t{unit} * leftUnits, int64_t{unit} * rightUnits + extra};
}

}  // namespace

void CMultimodeDelay::setPatternLengths(int pattern, int unit) {
    const auto [left, right] = patternLengths(pattern, unit, settings.sampleRate);
    growStore(storeForPatternLengths(pattern, unit));

    const auto toFit = [this](int64_t length) {
        return static_cast<int>(std::clamp<int64_t>(length, 1, capacity / 2));
    };
    patternLengthLeft = toFit(left);
    patternLengthRight = toFit(right);
}

int64_t CMultimodeDelay::storeForPatternLengths(int pattern, int unit) const {
    const auto [left, right] = patternLengths(pattern, unit, settings.sampleRate);
    return 2 * std::max(left, right);
}

void CMultimodeDelay::ensureTempoCapacity(float bpm) {
    growStore(storeForTempo(bpm));
}

int64_t CMultimodeDelay::storeForTempo(float bpm) const {
    return int64_t{2} * noteLengthSamples(bpm, kNote1_16, settings.sampleRate);
}

void CMultimodeDelay::setMode(DelayMode newMode) {
    mode = newMode;
    chain.reset();
}

void CMultimodeDelay::redesign(float& setting, float value) {
    setting = value;
    chain.design(settings);
}

namespace {

/// Zeroed; null when memory is short.
std::unique_ptr<MEMORY::CFloatBuffer> allocateStore(int64_t floats) {
    std::unique_ptr<MEMORY::CFloatBuffer> store(new (std::nothrow) MEMORY::CFloatBuffer(static_cast<int>(floats)));
    return store && store->data() ? std::move(store) : nullptr;
}

}  // namespace

/// The rings then find a store of zeros, as if it had just been allocated.
void CMultimodeDelay::growStore(int64_t floats) {
    if (floats <= capacity || floats > kLargestStore)
        return;
    if (floats <= store->length()) {
        clearStore();
    } else if (auto larger = allocateStore(floats)) {
        store = std::move(larger);
        written = {};  // the new store is zero
    } else {
        return;
    }
    capacity = static_cast<int>(floats);
}

void CMultimodeDelay::reserve(int64_t floats) {
    if (floats <= store->length() || floats > kLargestStore)
        return;
    auto larger = allocateStore(floats);
    if (!larger)
        return;
    written.copy(store->data(), larger->data());
    store = std::move(larger);
}

}  // namespace DSP::DELAY
