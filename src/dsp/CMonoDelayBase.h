#pragma once

#include "dsp/CDspBaseObject.h"
#include "dsp/FloatBuffer.h"

namespace DSP::DELAY {

/// Whole samples in a time span, rounded down.
int millisecondsToSamples(float ms, float sampleRate);

/// The ring of a delay by whole samples: twice the length, with the read and write positions half a turn apart.
class CMonoDelayBase : public CDspBaseObject {
public:
    /// Rescales the length (rounding down), so that the delay keeps its duration.
    void setSampleRate(float rate) override;

    /// Zeroes the ring; the positions stay.
    void reset() override;

    /// Sets the length to the time span plus one sample.
    virtual void setDelayMs(float ms);

    /// Restarts the positions. Allocates, and loses the content, only for a length above all earlier ones.
    virtual void setDelayLength(int n);

    virtual int getDelayLength() const { return length; }

    /// The length in whole milliseconds.
    virtual int getDelayMs() const;

protected:
    /// Moves both positions on; `n` must not carry either past the end of the ring.
    void advance(int n) {
        readPos = readPos + n < 2 * length ? readPos + n : 0;
        writePos = writePos + n < 2 * length ? writePos + n : 0;
    }

    FloatBufferPtr buffer;
    int readPos = 0;
    int writePos = 0;
    int length = 0;

private:
    int capacity = 0;  // the largest length that `buffer` has room for
};

}  // namespace DSP::DELAY
