#pragma once

#include "CORE/CriticalSection.h"
#include "CORE/FftSetup.h"
#include "CORE/ThreadEvent.h"
#include "CORE/Threads.h"
#include "dsp/CNChannelBuffer.h"
#include "dsp/StereoBuffer.h"
#include "effects/impulse/CCircFFTBuffer.h"
#include "effects/impulse/DecodedSamples.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>

/// Convolves a stereo signal with a stereo impulse, by overlap-add over partitions of half the FFT size.
///
/// In the deferred mode every finished input block leaves a job: to multiply all partitions with the ring of input
/// spectra and transform the sum back. The worker thread does it, or else `process` does, a share at each call.
/// Whatever is left of it at the next block end is done there, so the output never depends on who was faster.
class CPartitionConvolver {
public:
    enum class Mode {
        Direct,    ///< no latency; two transforms of each channel at every call
        Deferred,  ///< late by the FFT size; two transforms of each channel for every block
    };
    enum class Threading { Off, On };

    /// About -26 dB. Impulses aren't normalised, and most add much more than that.
    static constexpr float kOutputScale = 0.04988156f;

    /// One channel's partitions, with the memory that running them takes.
    struct Channel {
        enum Buffer { kSubBlock, kInputBlock, kResult, kPendingResult, kInputSpectrum, kOverlap, kAccumulator, kCount };

        float* operator[](Buffer buffer) { return buffers.channel(buffer); }

        CNChannelBuffer partitions;
        CNChannelBuffer buffers;
        CCircFFTBuffer ring;
    };

    /// Null stands for no impulse.
    using Partitions = std::unique_ptr<std::array<Channel, 2>>;
    /// Writes the next frames of the impulse's two channels.
    using ImpulseSource = std::function<void(float* left, float* right, int frames)>;

    /// `fftSize` is a power of two. Throws std::bad_alloc, like everything here that allocates.
    CPartitionConvolver(int fftSize, StereoSpan impulse, Threading threading);
    ~CPartitionConvolver();

    /// [any but audio] Without an impulse, `process` copies its input. When memory runs out the old one stays.
    void setImpulse(StereoSpan impulse) { exchange(prepare(impulse)); }
    void releaseImpulse() { exchange(nullptr); }

    /// [any but audio] The two halves of `setImpulse`: the slow one, which changes nothing, and the one that can't
    /// fail, which answers the previous partitions.
    Partitions prepare(StereoSpan impulse) const;
    /// As the other, for an impulse of so many frames that is made a partition at a time: it is never held whole.
    Partitions prepare(int frames, const ImpulseSource& next) const;
    Partitions exchange(Partitions next);

    /// [any] Whether the worker takes the jobs.
    void setThreaded(bool on) { threaded = on; }
    bool isThreaded() const { return threaded; }

    /// [audio] The pairs don't overlap. Allocates nothing, except that the first threaded job starts the worker.
    void process(const StereoBuffer& in, StereoBuffer& out, int frames, Mode mode);

    enum class Clearing {
        kWhatMatters,  ///< the buffers that are read before they are written again; the rings by their count
        kEverything,   ///< every buffer and slot, as a new convolver has them, to the same effect but slowly
    };
    /// [audio] Forgets the signal. Answers how many floats it has zeroed: with the default, never more than a few
    /// times the FFT size, however long the impulse, and none when nothing has run since the last time. The default
    /// doesn't wait for the worker either.
    int64_t reset(Clearing clearing = Clearing::kWhatMatters);

private:
    /// What of a call falls into one block.
    struct Piece {
        std::array<const float*, 2> in;
        std::array<float*, 2> out;
        int frames;
    };

    static unsigned long workerProc(void* convolver);

    void processDirect(const Piece& piece);
    void beginDirectBlock(Channel& channel);
    void processDeferred(const Piece& piece);
    void endDeferredBlock();
    void writeOutput(Channel& channel, float* out, int frames) const;

    // Under `handoffLock`
    /// Zeroes the job's buffers and has the rings read as zeros; answers how many floats it zeroed.
    int64_t resetJob();
    /// Carries out a reset that came while the worker had the job. Called first whenever the lock is taken.
    void takeJob();
    void multiplyPartitionsUpTo(int end);
    void finishPendingJob();

    void accumulate(Channel& channel, const float* spectrum, int partition) const;
    void forward(const float* samples, float* spectrum);
    bool usesWorker() const { return threaded && workerThread; }

    const int fftSize;
    const int partitionSize;
    IppPtr<RealFftSpec> fftSpec;
    IppPtr<uint8_t> fftWork;  ///< under `processLock`
    IppPtr<uint8_t> jobWork;  ///< under `handoffLock`

    Partitions channels;  ///< replaced under both locks
    int partitionCount = 0;
    int fill = 0;  ///< frames of the current block so far

    std::atomic<bool> hasRun{false};  ///< whether a buffer may have been written since the last reset
    std::atomic<bool> jobResetPending{false};
    bool workPending = false;
    int progress = 0;  ///< the job's next partition

    Core::CriticalSection processLock;  ///< taken before the other
    Core::CriticalSection handoffLock;  ///< guards the job, with its rings, accumulators and pending results
    Core::Threads::ThreadEvent workEvent;
    ThreadHandle workerThread = nullptr;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> threaded;
};
