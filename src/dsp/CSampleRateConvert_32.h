#pragma once

#include "dsp/CBiQuad_32.h"
#include "dsp/FloatBuffer.h"

/// Converts a mono stream between two rates by cubic interpolation, with a low-pass before downsampling.
///
/// Set both rates, then the block sizes, then activate. While inactive, or between equal rates, it copies its input.
/// Only `setBlockSizes` allocates.
class CSampleRateConvert_32 {
public:
    CSampleRateConvert_32() { ratesChanged(); }

    /// Both deactivate the converter.
    void setInputRate(float rate);
    void setOutputRate(float rate);

    /// The largest block that comes in, and the largest that `convertBuffered` hands out. Deactivates the converter;
    /// false when memory is short.
    bool setBlockSizes(int maxIn, int maxOut);

    /// Has no effect before `setBlockSizes` has succeeded.
    void activate() { active = history && ring; }

    /// Forgets the signal; the phase between the two rates stays.
    void reset();

    /// How late, in seconds, the lowest frequencies come out: two input samples of history and the low-pass, and with
    /// `buffered` the silence that the ring of `convertBuffered` starts with. 0 while it only copies.
    double getDelaySeconds(bool buffered) const;

    /// Converts n samples and returns how many that gave: at most 1 + n * output rate / input rate, possibly none.
    int convert(const float* in, float* out, int n);

    /// Converts n samples and hands out exactly `wanted`, through a ring that evens out the varying yield at the
    /// price of a few samples of latency. On average the input must yield what is asked for.
    void convertBuffered(const float* in, float* out, int n, int wanted);

private:
    bool converts() const { return active && inputRate != outputRate; }
    void ratesChanged();

    template <typename Emit>
    void resample(const float* in, int n, Emit emit);

    bool active = false;
    float inputRate = 44100.0f;
    float outputRate = 44100.0f;
    double ratio = 1.0;         // input samples per output sample
    double readPosition = 0.0;  // of the next output, in `history`
    CBiQuad_32 lowpass;

    FloatBufferPtr history;  // the last samples of the previous block, then the current block
    int maxInput = 0;

    FloatBufferPtr ring;
    int ringSize = 0;
    int ringLead = 0;  // samples of silence that the ring starts with
    int ringWrite = 0;
    int ringRead = 0;
};
