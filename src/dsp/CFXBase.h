#pragma once

#include "dsp/StereoBuffer.h"

#include <atomic>

namespace libFX {

/// Base of the self-contained effect engines, which take plain values by index and know nothing of the framework.
/// The owner makes its calls one at a time; only the bypass may be switched from another thread.
class CFXBase {
public:
    virtual ~CFXBase() = default;

    /// At most the largest block size. An engine that is bypassed copies its input.
    virtual void process(const StereoBuffer& /*in*/, StereoBuffer& /*out*/, int /*frames*/) {}

    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual float getSampleRate() const { return sampleRate; }
    virtual void setTempo(float bpm) { tempo = bpm; }
    virtual float getTempo() const { return tempo; }
    virtual void setParameter(int /*index*/, float /*value*/) {}
    virtual void reset() { silenceCounter = 0; }

    /// Counts the block's frames up to its first sound, which zeroes the count. The count never overflows.
    virtual void updateSilenceCounter(const StereoBuffer& in, int frames);
    virtual void setSilenceTimeout(int frames) { silenceTimeout = frames; }
    virtual bool isActive() const { return silenceCounter < silenceTimeout; }
    virtual void resume() { silenceCounter = 0; }

    /// [any]
    virtual void setBypass(bool on) { bypass.store(on, std::memory_order_relaxed); }
    virtual bool getBypass() const { return bypass.load(std::memory_order_relaxed); }

    virtual void setMaxBlockSize(int frames) { maxBlockSize = frames; }

protected:
    std::atomic<bool> bypass{false};
    float tempo = 120.0f;
    float sampleRate = 44100.0f;
    int silenceTimeout = 0;
    int silenceCounter = 0;
    int maxBlockSize = 512;
};

}  // namespace libFX
