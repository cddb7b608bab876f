/*
 * Resamples by reading a cubic curve through the input at fractional positions. A change of rates
 * or block sizes switches the converter off until it is activated again. Both convert and
 * convertBuffered run on resample; the first hands over whatever a block yields, the second passes
 * it through a ring to give a fixed number. The filter, history and read position carry over
 * between calls, so blocks must arrive in order.
 */
#include "dsp/CSampleRateConvert_32.h"

#include "dsp/FastMath.h"
#include "dsp/Interpolation.h"
#include "platform/ipp/Vector.h"

#include <algorithm>

namespace {

constexpr int kKeptSamples = 4;
constexpr double kFirstReadPosition = 2.0;
constexpr float kLowpassDamping = 0.8f;

/// The ring leads by one sample, and one more for each of these in the output rate.
constexpr double kHertzPerLeadSample = 12000.0;

int following(int index, int ringSize) {
    return index + 1 < ringSize ? index + 1 : 0;
}

}  // namespace

void CSampleRateConvert_32::setInputRate(float rate) {
    inputRate = rate;
    ratesChanged();
}

void CSampleRateConvert_32::setOutputRate(float rate) {
    outputRate = rate;
    ratesChanged();
}

void CSampleRateConvert_32::ratesChanged() {
    active = false;
    // The low-pass runs only when downsampling, on the input, and then the larger rate is the
    // input's.
    lowpass.setSampleRate(std::max(inputRate, outputRate));
    lowpass.setLowpass(0.5f * std::min(inputRate, outputRate), kLowpassDamping);
    ratio = double{inputRate} / outputRate;
    readPosition = kFirstReadPosition;
}

bool CSampleRateConvert_32::setBlockSizes(int maxIn, int maxOut) {
    active = false;
    maxInput = std::max(maxIn, 1);
    // At an output rate of 48000 this is 4 + 1 = 5 samples.
    ringLead = fastmath::toInt(outputRate / kHertzPerLeadSample + 0.5) + 1;
    ringSize = std::max(maxOut, 0) + 2 * ringLead;
    history.reset(allocFloatBuffer(std::int64_t{kKeptSamples} + maxInput));
    ring.reset(allocFloatBuffer(ringSize));
    reset();
    return history && ring;
}

void CSampleRateConvert_32::reset() {
    lowpass.reset();
    if (history && ring) {
        // Only the kept samples need zeroing, as each block overwrites the rest before it is read.
        clearFloatBuffer(history.get(), kKeptSamples);
        clearFloatBuffer(ring.get(), ringSize);
    }
    ringRead = 0;
    ringWrite = ringLead;
}

double CSampleRateConvert_32::getDelaySeconds(bool buffered) const {
    if (!converts())
        return 0.0;
    // The first output is read at kFirstReadPosition, kKeptSamples - kFirstReadPosition behind the block's start.
    const double lowpassDelay = inputRate > outputRate ? lowpass.getDelayAtZeroHertz() : 0.0;
    const double inputSamples = (kKeptSamples - kFirstReadPosition) + lowpassDelay;
    const double leadSamples = buffered ? ringLead : 0;
    return inputSamples / inputRate + leadSamples / outputRate;
}

/// Calls `emit` with each output sample. A block longer than announced is taken in pieces.
template <typename Emit>
void CSampleRateConvert_32::resample(const float* in, int n, Emit emit) {
    float* const h = history.get();
    for (int done = 0; done < n; done += maxInput) {
        const int length = std::min(n - done, maxInput);
        if (inputRate > outputRate)
            lowpass.process(in + done, h + kKeptSamples, length);
        else
            ippsCopy_32f(in + done, h + kKeptSamples, length);

        // Counts the positions up to length + 1, the last where the cubic's two samples ahead are
        // still in the buffer. With 512 samples, a ratio of 2 and a position of 2 it gives 256;
        // the last is read at 512, and the next block starts at 2 again.
        const int count = std::max(0, fastmath::toInt(1.0 + (1.0 + length - readPosition) / ratio));
        for (int k = 0; k < count; ++k) {
            // Multiplying, instead of adding the ratio each time, keeps rounding errors from
            // piling up within a block.
            const double position = readPosition + k * ratio;
            const int i = static_cast<int>(position);
            emit(catmullRom(h[i - 1], h[i], h[i + 1], h[i + 2], static_cast<float>(position - i)));
        }
        // Only rounding could take the position below 1, where the cubic would read before the history.
        readPosition = std::max(1.0, readPosition + count * ratio - length);
        // The end of this block becomes the next one's history. For blocks under four samples the
        // two ranges overlap, so this has to be a move.
        ippsMove_32f(h + length, h, kKeptSamples);
    }
}

int CSampleRateConvert_32::convert(const float* in, float* out, int n) {
    if (!converts()) {
        ippsCopy_32f(in, out, n);
        return n;
    }
    int written = 0;
    resample(in, n, [&](float sample) { out[written++] = sample; });
    return written;
}

void CSampleRateConvert_32::convertBuffered(const float* in, float* out, int n, int wanted) {
    if (!converts()) {
        ippsCopy_32f(in, out, wanted);
        return;
    }
    resample(in, n, [this](float sample) {
        ring[ringWrite] = sample;
        ringWrite = following(ringWrite, ringSize);
    });
    // Reading starts only after the whole block is in the ring. Neither index checks the other;
    // the lead keeps them apart.
    for (int i = 0; i < wanted; ++i) {
        out[i] = ring[ringRead];
        ringRead = following(ringRead, ringSize);
    }
}
