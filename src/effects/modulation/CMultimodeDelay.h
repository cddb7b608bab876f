#pragma once

#include "dsp/CFloatBuffer.h"
#include "dsp/FloatRingBuffer.h"
#include "dsp/StereoBuffer.h"
#include "effects/modulation/CVibrato.h"
#include "effects/modulation/FeedbackChain.h"

#include <array>
#include <memory>

namespace DSP::DELAY {

enum class DelayMode : int32_t {
    Mono,            ///< the mean of both inputs
    Stereo,          ///< each side on its own
    CrossOver,       ///< every echo changes sides
    PingPong,        ///< the mean of both inputs: right, left, right ..
    MonoLeft,        ///< the left input alone
    MonoRight,       ///< the right input alone
    PingPongStereo,  ///< the right input on the odd echoes, the left on the even ones
    Pattern,         ///< each side on its own, at lengths of a fixed ratio
};

/// The delay line of YOX Delay: turns a block into its echoes, which leave through a vibrato outside the loop.
///
/// All rings lie in one store. The operations that set a length need more of it than ever before now and then, and
/// the echoes are lost then; if the store cannot grow it stays, and the length is cut to fit. Memory that `reserve`
/// has set aside takes such growth without allocating. For one thread at a time, and too large for the stack.
class CMultimodeDelay {
public:
    static constexpr int kPatternCount = 12;

    CMultimodeDelay();

    /// The pairs must not overlap.
    void process(const StereoBuffer& in, StereoBuffer& out, int frames);

    /// Silences the line; settings and heads stay.
    void reset();

    /// Keeps the delay time and the cut-offs. The pattern lengths are the owner's to set again.
    void setSampleRate(float rate);

    /// For every mode but Pattern. The heads jump to the start of the store.
    void setDelayTime(float ms);

    /// Each side gets a multiple of `unit` samples, and at least one sample.
    void setPatternLengths(int pattern, int unit);

    /// Makes room for two sixteenth notes.
    void ensureTempoCapacity(float bpm);

    /// What the operations above would ask of the store, in floats.
    int64_t storeForDelayTime(float ms) const;
    int64_t storeForPatternLengths(int pattern, int unit) const;
    int64_t storeForTempo(float bpm) const;

    /// Sets memory aside for a store of so many floats, so that growing to it allocates nothing; what sounds stays.
    /// Allocates when it is more than ever before.
    void reserve(int64_t floats);

    /// Clears the filters but not the store.
    void setMode(DelayMode newMode);

    void setFeedback(float gain) { feedback = gain; }
    void setLowpass(float hertz) { redesign(settings.lowpassHz, hertz); }
    void setHighpass(float hertz) { redesign(settings.highpassHz, hertz); }
    void setGhostGain(float decibels) { redesign(settings.ghostGainDb, decibels); }
    void setGhostQ(float q) { redesign(settings.ghostQ, q); }
    void setLofi(float amount) { chain.setLofi(amount); }
    void setModulationRate(float hertz) { vibrato.setParameter(FX::CVibrato::kRate, hertz); }
    void setModulationDepth(float depth) { vibrato.setParameter(FX::CVibrato::kDepth, depth); }

    /// False once a delay's length of silence has gone into the store. Only PingPongStereo and Pattern watch for that.
    bool isActive() const { return active; }
    void markActive() { active = true; }

private:
    struct Ring;
    struct Frame;

    /// The stretches of the store that may hold samples; beyond them it is zero. The heads write on where they stand
    /// and jump only when a length changes, so a few stretches hold what they wrote; beyond that neighbours merge.
    class Written {
    public:
        void include(int64_t begin, int64_t end);
        void clear(float* store);
        void copy(const float* from, float* to) const;

    private:
        struct Span {
            int64_t begin;
            int64_t end;
        };
        static constexpr int kMostSpans = 8;

        std::array<Span, kMostSpans> spans{};
        int count = 0;
    };

    template <class Input>
    void runMono(StereoBuffer& out, int frames, Input input);
    template <bool kLofiPasses, bool kVibratoAtRest, class Input>
    void runMonoWith(FeedbackChain::Lanes& loop, FX::CVibrato::Run& sweep, Ring& ring, StereoBuffer& out, int frames,
                     Input& input);
    template <class Feed>
    void runStereo(Ring left, Ring right, int reach, StereoBuffer& out, int frames, Feed feed);
    template <bool kLofiPasses, bool kVibratoAtRest, bool kWatchesSilence, class Feed>
    void runStereoWith(FeedbackChain::Lanes& loop, FX::CVibrato::Run& sweep, Ring& left, Ring& right, int reach,
                       StereoBuffer& out, int frames, Feed feed);

    void redesign(float& setting, float value);
    void growStore(int64_t floats);
    void noteWrites(int frames);
    void clearStore();

    std::unique_ptr<MEMORY::CFloatBuffer> store;  // of at least `capacity` floats
    int capacity = 0;                             // what the rings may take of the store
    Written written;                              // since the store was last clear
    FloatRingBuffer dryDelay;                     // holds back the right input in PingPongStereo
    int64_t dryDelayWrites = 0;                   // since it was last clear
    DelayMode mode = DelayMode::PingPong;
    float timeMs = 100.0f;
    int delayLength = 1;
    int patternLengthLeft = 1;
    int patternLengthRight = 1;
    int headA = 0;
    int headB = 0;

    float feedback = 0.3f;
    FeedbackChain::Settings settings;
    FeedbackChain chain;

    bool active = true;
    int silenceCount = 0;

    FX::CVibrato vibrato;
};

}  // namespace DSP::DELAY
