/*
 * Convolves stereo blocks with a long impulse, cut into partitions of half the FFT size, by
 * multiplying spectra. Direct mode answers at once. Deferred mode answers two blocks later and
 * leaves the multiplications to a job, which is done by the worker, by the calls that follow, or
 * at the latest at the next block's end. There `handoffLock` guards the job's ring, accumulator
 * and pending result, while `processLock` guards the block being filled; whoever needs both takes
 * `processLock` first. `prepare` builds the spectra of an impulse without touching the running
 * ones, and `exchange` swaps them in.
 */
#include "effects/impulse/CPartitionConvolver.h"

#include "platform/ipp/Vector.h"

#include <new>

namespace {

using enum CPartitionConvolver::Channel::Buffer;

void requireMemory(bool allocated) {
    if (!allocated)
        throw std::bad_alloc();
}

IppPtr<uint8_t> allocateFftWork(int fftSize) {
    IppPtr<uint8_t> work(ippsMalloc_8u(ippsFFTGetSize_R_32f(fftOrder(fftSize)).work));
    requireMemory(work != nullptr);
    return work;
}

}  // namespace

CPartitionConvolver::CPartitionConvolver(int size, StereoSpan impulse, Threading threading)
    : fftSize(size), partitionSize(size / 2), jobWork(allocateFftWork(size)), threaded(threading == Threading::On) {
    requireMemory(createRealFftSpec(fftSpec, fftOrder(size), FftScaling::None, FftHint::Fast, fftWork));
    setImpulse(impulse);
}

CPartitionConvolver::~CPartitionConvolver() {
    // The flag is raised before the event, so a worker that waits wakes, ends a pending job and
    // then sees it.
    stopRequested = true;
    workEvent.set();
    stopThread(workerThread);
}

CPartitionConvolver::Partitions CPartitionConvolver::prepare(StereoSpan impulse) const {
    // The pieces are asked for once each and in order, so a running start is enough.
    int start = 0;
    return prepare(impulse.frames(), [&](float* left, float* right, int frames) {
        ippsCopy_32f(&impulse.left[start], left, frames);
        ippsCopy_32f(&impulse.right[start], right, frames);
        start += frames;
    });
}

CPartitionConvolver::Partitions CPartitionConvolver::prepare(int frames, const ImpulseSource& next) const {
    // Rounded up: with partitions of 1024, 1025 frames need two. No frames give null, with which
    // `process` copies its input.
    const int count = (std::max(frames, 0) + partitionSize - 1) / partitionSize;
    if (count == 0)
        return nullptr;

    // A work area of its own, because `fftWork` and `jobWork` may be in use by processing and job
    // while another thread prepares.
    const IppPtr<uint8_t> work = allocateFftWork(fftSize);
    auto prepared = std::make_unique<Partitions::element_type>();
    for (Channel& channel : *prepared)
        requireMemory(channel.partitions.allocate(fftSize, count) && channel.buffers.allocate(fftSize, kCount) &&
                      channel.ring.allocate(count, fftSize));
    CNChannelBuffer piece;
    requireMemory(piece.allocate(partitionSize, 2));
    for (int i = 0, start = 0; i < count; ++i, start += partitionSize) {
        const int length = std::min(partitionSize, frames - start);
        next(piece.channel(0), piece.channel(1), length);
        for (std::size_t side = 0; side < prepared->size(); ++side) {
            // The transform works in place on fftSize samples, of which `length` are written. The
            // others must be zero, or the end of the convolution would wrap round onto its start.
            float* spectrum = (*prepared)[side].partitions.channel(i);
            // The transforms don't normalise, so this makes up for the way there and back.
            ippsMulC_32f(piece.channel(side), 1.0f / static_cast<float>(fftSize), spectrum, length);
            ippsFFTFwd_RToPack_32f(spectrum, spectrum, fftSpec.get(), work.get());
        }
    }
    return prepared;
}

CPartitionConvolver::Partitions CPartitionConvolver::exchange(Partitions next) {
    const Core::ScopedLock processing(processLock);
    const Core::ScopedLock handoff(handoffLock);
    // The old spectra leave through `next`, so the caller frees them after both locks are
    // released.
    channels.swap(next);
    partitionCount = channels ? static_cast<int>(channels->front().partitions.channelCount()) : 0;
    // A job or reset that was pending belonged to the old channels and must not reach the new
    // ones.
    workPending = false;
    hasRun = false;
    jobResetPending = false;
    return next;
}

int64_t CPartitionConvolver::reset(Clearing clearing) {
    const Core::ScopedLock processing(processLock);
    if (!channels)
        return 0;
    int64_t zeroed = 0;
    const auto zero = [&zeroed](float* samples, int frames) {
        ippsZero_32f(samples, frames);
        zeroed += frames;
    };
    if (clearing == Clearing::kEverything) {
        const Core::ScopedLock handoff(handoffLock);
        for (Channel& channel : *channels) {
            for (int buffer = 0; buffer < kCount; ++buffer)
                zero(channel[static_cast<Channel::Buffer>(buffer)], fftSize);
            channel.ring.zero();
            zeroed += int64_t{partitionCount} * fftSize;
        }
        hasRun = false;
        jobResetPending = false;
        return zeroed;
    }
    // If nothing has run since the last reset, there is nothing to clear.
    if (!hasRun.exchange(false))
        return 0;
    // The sub-block is zero between calls, and the second halves of the input block and of the overlap are never
    // written: they stay as they are.
    for (Channel& channel : *channels) {
        zero(channel[kInputBlock], partitionSize);
        zero(channel[kOverlap], partitionSize);
        zero(channel[kResult], fftSize);
        zero(channel[kInputSpectrum], fftSize);
    }
    // Rather than wait for the worker's job, the job's part is forgotten by the next to take it over, before anything
    // reads it: just as if the job had ended first.
    if (const Core::ScopedTryLock handoff{handoffLock})
        zeroed += resetJob();
    else
        jobResetPending = true;
    return zeroed;
}

int64_t CPartitionConvolver::resetJob() {
    jobResetPending = false;
    for (Channel& channel : *channels) {
        ippsZero_32f(channel[kPendingResult], fftSize);
        ippsZero_32f(channel[kAccumulator], fftSize);
        channel.ring.clear();
    }
    return std::ssize(*channels) * 2 * fftSize;
}

void CPartitionConvolver::takeJob() {
    // Call this under `handoffLock`, before the ring, the accumulator or the pending result is
    // used.
    if (jobResetPending)
        resetJob();
}

void CPartitionConvolver::process(const StereoBuffer& in, StereoBuffer& out, int frames, Mode mode) {
    const Core::ScopedLock processing(processLock);
    if (!channels)
        return out.copyChannelsFrom(in, frames);

    hasRun = true;
    for (int at = 0; at < frames;) {
        // A piece ends where the block ends: with partitions of 1024 and a fill of 1000, 100
        // frames are taken as 24 and 76.
        const Piece piece{{in.left + at, in.right + at},
                          {out.left + at, out.right + at},
                          std::min(frames - at, partitionSize - fill)};
        if (mode == Mode::Direct)
            processDirect(piece);
        else
            processDeferred(piece);
        at += piece.frames;
    }
}

void CPartitionConvolver::processDirect(const Piece& piece) {
    const bool endsBlock = fill + piece.frames == partitionSize;
    for (std::size_t side = 0; side < channels->size(); ++side) {
        Channel& channel = (*channels)[side];
        if (fill == 0)
            beginDirectBlock(channel);
        ippsCopy_32f(piece.in[side], channel[kInputBlock] + fill, piece.frames);

        // The transform is linear, so adding the new samples alone brings the block's spectrum up to date.
        ippsCopy_32f(piece.in[side], channel[kSubBlock] + fill, piece.frames);
        forward(channel[kSubBlock], channel[kInputSpectrum]);
        // Zeroed again, or the next piece would count these samples twice.
        ippsZero_32f(channel[kSubBlock] + fill, piece.frames);
        accumulate(channel, channel[kInputSpectrum], 0);
        // The accumulator is kept, since later pieces of this block add to it.
        ippsFFTInv_PackToR_32f(channel[kAccumulator], channel[kResult], fftSpec.get(), fftWork.get());
        // The result is final up to the end of this piece, because later input can't reach back;
        // what lies behind it is computed anew with the next piece.
        writeOutput(channel, piece.out[side], piece.frames);

        if (endsBlock) {
            // `kInputSpectrum` holds the last piece alone by now, but the next block's start needs
            // the spectrum of the whole block.
            forward(channel[kInputBlock], channel[kInputSpectrum]);
            ippsCopy_32f(channel[kResult] + partitionSize, channel[kOverlap], partitionSize);
        }
    }
    fill = endsBlock ? 0 : fill + piece.frames;
}

/// Sums what the past blocks contribute to the new one.
void CPartitionConvolver::beginDirectBlock(Channel& channel) {
    ippsZero_32f(channel[kAccumulator], fftSize);
    // Partition p meets the input of p blocks ago. Partition 0 belongs to the block that begins,
    // and `processDirect` adds it piece by piece.
    for (int partition = 1; partition < partitionCount; ++partition)
        accumulate(channel, channel.ring.pushOrGet(channel[kInputSpectrum], partition - 1), partition);
}

void CPartitionConvolver::processDeferred(const Piece& piece) {
    for (std::size_t side = 0; side < channels->size(); ++side) {
        Channel& channel = (*channels)[side];
        ippsCopy_32f(piece.in[side], channel[kInputBlock] + fill, piece.frames);
        writeOutput(channel, piece.out[side], piece.frames);
    }
    fill += piece.frames;

    if (fill == partitionSize) {
        endDeferredBlock();
    } else if (!usesWorker()) {
        const Core::ScopedLock handoff(handoffLock);
        takeJob();
        // The multiplications keep pace with the fill, so that no single call carries them all: of
        // 10 partitions, 2 are done once 2048 of 8192 frames are in. The rest and the inverse
        // transform wait for the block's end.
        if (workPending)
            multiplyPartitionsUpTo(static_cast<int>(int64_t{partitionCount} * fill / partitionSize));
    }
}

void CPartitionConvolver::endDeferredBlock() {
    fill = 0;
    for (Channel& channel : *channels) {
        // The second half has to be saved before the pending result overwrites `kResult` below.
        ippsCopy_32f(channel[kResult] + partitionSize, channel[kOverlap], partitionSize);
        forward(channel[kInputBlock], channel[kInputSpectrum]);
    }
    if (threaded && !workerThread)
        workerThread = createWorkerThread(workerProc, this, ThreadPriority::kBelowNormal);

    {
        const Core::ScopedLock handoff(handoffLock);
        takeJob();
        // The result is due now. If the worker is in the middle of the job, the lock above has
        // waited for it; if it hasn't begun, the job is done here.
        finishPendingJob();
        for (Channel& channel : *channels) {
            // This result stems from the block before the one just ended and is heard during the
            // next. With an FFT of 16384, input therefore comes out 16384 frames later.
            ippsCopy_32f(channel[kPendingResult], channel[kResult], fftSize);
            // Pushed only after the old job is finished, which had to find the ring as it stood at
            // the previous block's end.
            channel.ring.push(channel[kInputSpectrum]);
        }
        progress = 0;
        workPending = true;
    }
    if (usesWorker())
        workEvent.set();
}

void CPartitionConvolver::writeOutput(Channel& channel, float* out, int frames) const {
    // Overlap-add: the second half of the previous result and the first half of the current one
    // cover the same frames.
    ippsCopy_32f(channel[kOverlap] + fill, out, frames);
    ippsAdd_32f_I(channel[kResult] + fill, out, frames);
    ippsMulC_32f_I(kOutputScale, out, frames);
}

void CPartitionConvolver::multiplyPartitionsUpTo(int end) {
    // Goes on from `progress`, so a partition done by an earlier call isn't added twice.
    for (; progress < end; ++progress)
        for (Channel& channel : *channels)
            accumulate(channel, channel.ring.get(progress), progress);
}

void CPartitionConvolver::finishPendingJob() {
    if (!workPending)
        return;
    // The worker can get here after a `reset` has lowered the flag; raised again, it makes the
    // next reset clear what this job writes.
    hasRun = true;
    multiplyPartitionsUpTo(partitionCount);
    for (Channel& channel : *channels) {
        // `jobWork` and not `fftWork`, which `process` may be using while the worker is here.
        ippsFFTInv_PackToR_32f(channel[kAccumulator], channel[kPendingResult], fftSpec.get(), jobWork.get());
        ippsZero_32f(channel[kAccumulator], fftSize);
    }
    workPending = false;
}

unsigned long CPartitionConvolver::workerProc(void* convolver) {
    auto& self = *static_cast<CPartitionConvolver*>(convolver);
    while (!self.stopRequested) {
        self.workEvent.wait();
        // Reset before the job is looked at: a block that ends later sets the event again. A wake
        // that finds the job already done does nothing.
        self.workEvent.reset();
        const Core::ScopedLock handoff(self.handoffLock);
        self.takeJob();
        self.finishPendingJob();
    }
    return 0;
}

void CPartitionConvolver::accumulate(Channel& channel, const float* spectrum, int partition) const {
    ippsAddProductPack_32f(spectrum, channel.partitions.channel(partition), channel[kAccumulator], fftSize);
}

void CPartitionConvolver::forward(const float* samples, float* spectrum) {
    // Uses `fftWork`, so this may run only under `processLock`.
    ippsFFTFwd_RToPack_32f(samples, spectrum, fftSpec.get(), fftWork.get());
}
