#pragma once

#include "CORE/Bytes.h"
#include "effects/impulse/CImpulseRenderer.h"
#include "effects/impulse/CPartitionConvolver.h"
#include "effects/impulse/ImpulseParameters.h"
#include "effects/impulse/ImpulseStages.h"
#include "effects/impulse/PreDelayLine.h"

#include <string>

/// The signal processor of YOX Impulse. It runs at 44100 Hz whatever the host does:
///
///     input gain -+- pre-delay - head + tail - band limits - impulse gain - boosts - width -+- output gain
///                 +-------------------------------- dry -----------------------------------+
///
/// It keeps the "raw" impulse as it was loaded, and convolves with what pitch and envelope make of it. A new impulse
/// is prepared on the caller's thread and then swapped in whole; when that can't be done the old one plays on.
class CImpulseEngine {
public:
    static constexpr float kSampleRate = 44100.0f;

    /// Five minutes. Longer impulses are refused, as if memory had run out: at the lowest pitch they would take a
    /// gigabyte.
    static constexpr int kMaxImpulseFrames = 300 * 44100;

    CImpulseEngine();

    /// [main] These may not overlap `process`. Nothing is designed for another rate than kSampleRate.
    void setSampleRate(float rate) { sampleRate = rate; }
    /// [main] The most frames that `process` will get. False when memory is short; don't process then.
    bool setBlockSize(int frames);

    /// [any] In the engine's units, held to the parameter's range; NaN is ignored. Pitch and envelope wait for the
    /// next rendering, all others for the next block.
    void setParameter(uint32_t id, float value);
    float getParameter(Impulse::Parameter id) const { return parameterValues[id].load(std::memory_order_relaxed); }

    /// [any] Whether a worker thread convolves the tail.
    void setThreaded(bool on) { tail.setThreaded(on); }
    bool isThreaded() const { return tail.isThreaded(); }

    /// [audio] Copies its input while there is no impulse. A block that meets the swap of an impulse is silent.
    void process(const StereoBuffer& in, StereoBuffer& out, int frames);
    /// [audio] Ends every glide but that of the width.
    void resetSmoothing();
    /// [audio] Forgets the signal.
    void clear();

    // The impulse. [any but audio]

    enum class LoadOutcome {
        kUnchanged,  ///< not a readable ".wav", ".aif" or ".aiff": no error
        kLoaded,
        kFailed,     ///< memory was short, and the old impulse plays on
        kOvertaken,  ///< a later load, or a state restored since it began, came first; nothing changed
    };
    /// A ticket for a load: any later ticket or state overtakes it.
    uint64_t beginLoad() { return ++impulseSource; }
    /// Has the loads that run end early, and leave everything as it is.
    void abandonLoads() { beginLoad(); }
    /// The file is read and prepared without holding up the impulse's other users, and rendered with the parameters
    /// that hold when it is swapped in: a rendering in between has it prepared again.
    LoadOutcome loadImpulseFile(const std::string& path, uint64_t ticket);
    LoadOutcome loadImpulseFile(const std::string& path) { return loadImpulseFile(path, beginLoad()); }
    /// Applies pitch and envelope.
    void renderImpulse();
    /// Whether they have changed since the last rendering.
    bool needsRendering() const;

    /// The packed "IMP_" container.
    Core::Bytes getState() const;
    /// Whether a state's parameter values are taken, or only its impulse, when the caller sets them all anyway.
    enum class StoredParameters { kTake, kIgnore };
    /// A container without samples leaves no impulse, as in a new instance; a damaged one keeps the current impulse.
    void setState(Core::ByteSpan data, StoredParameters parameters = StoredParameters::kTake);

    /// The raw impulse; never null.
    std::shared_ptr<const DecodedSamples> getImpulseData() const;
    /// The name of its file, without directory and extension.
    std::string getImpulseName() const;

    /// [any] Whether the last load, rendering or restore failed for lack of memory.
    bool hasImpulseError() const { return impulseError; }
    /// [any]
    int getRawFrames() const { return rawFrames; }
    float getPitchFactor() const { return pitchFactor; }
    float getAttackTime() const { return getParameter(Impulse::kEnvAttackTime); }
    /// [any] For how many frames an input can still be heard: pre-delay and rendered impulse.
    int getResponseLength() const { return preDelayFrames() + renderedFrames; }

private:
    using RawImpulse = std::shared_ptr<const DecodedSamples>;

    static constexpr int kHeadFftSize = 2048;
    static constexpr int kTailFftSize = 16384;
    /// The tail is late by just so much, so the two parts join without a seam.
    static constexpr int kHeadFrames = kTailFftSize;
    static constexpr int kLongestPreDelay = 44100;

    struct Prepared {
        CPartitionConvolver::Partitions head;
        CPartitionConvolver::Partitions tail;
        int frames = 0;
    };
    /// Thrown while preparing when the load has been overtaken.
    struct Overtaken {};

    template <class Change>
    void changeImpulse(Change change);
    /// Everything that can fail, without a change; `ticket` 0 is never overtaken.
    Prepared prepare(const DecodedSamples& impulse, const RenderParameters& parameters, uint64_t ticket = 0) const;
    /// Under `impulseLock`; can't fail.
    void commit(Prepared next, RawImpulse impulse, const RenderParameters& parameters);
    void install(RawImpulse impulse);
    RenderParameters renderParameters() const;

    void takeTargets();
    void convolve(int frames);
    int preDelayFrames() const;

    std::array<std::atomic<float>, Impulse::kParameterCount> parameterValues;
    std::atomic<float> sampleRate{kSampleRate};

    mutable Core::CriticalSection impulseLock;  ///< guards these three; never taken by the audio thread
    RawImpulse raw = std::make_shared<DecodedSamples>();
    static constexpr const char* kNoFile = "no file";

    std::string impulsePath = kNoFile;
    RenderParameters rendered;

    std::atomic<uint64_t> impulseSource{0};  ///< raised by each load that begins and each state restored
    std::atomic<int> rawFrames{0};
    std::atomic<int> renderedFrames{0};
    std::atomic<float> pitchFactor{1.0f};
    std::atomic<bool> impulseError{false};

    Core::CriticalSection engineLock;  ///< held for the swap; the audio thread only tries it
    CPartitionConvolver head{kHeadFftSize, {}, CPartitionConvolver::Threading::Off};
    CPartitionConvolver tail{kTailFftSize, {}, CPartitionConvolver::Threading::On};

    StereoBuffer dryInput;
    StereoBuffer delayedInput;
    StereoBuffer wet;
    StereoBuffer tailOutput;
    PreDelayLine preDelay{kLongestPreDelay};
    Impulse::BandLimiter bandLimiter;
    Impulse::BoostFilters boosts;
    Impulse::Smoothed inputGain{1.0f};
    Impulse::Smoothed impulseGain{1.0f};
    Impulse::Smoothed stereoWidth{1.0f};
    Impulse::Smoothed monoLevel{1.0f};
    Impulse::Smoothed dryWet{0.2f};
    Impulse::Smoothed outputGain{1.0f};
};
