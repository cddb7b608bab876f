/*
 * Manages the length and storage of a whole-sample delay line. Changes of rate or duration all end
 * in setDelayLength, which restarts the positions.
 */
#include "dsp/CMonoDelayBase.h"

#include "dsp/FastMath.h"

#include <algorithm>
#include <limits>

namespace DSP::DELAY {
namespace {

/// Keeps every position in the ring within an int.
constexpr int kLongestDelay = std::numeric_limits<int>::max() / 4;

}  // namespace

int millisecondsToSamples(float ms, float sampleRate) {
    return fastmath::toInt(ms * sampleRate * 0.001);
}

void CMonoDelayBase::setSampleRate(float rate) {
    // A rate of zero on either side gives no usable ratio, so the length then stays as it is.
    if (rate != 0.0f && sampleRate != 0.0f)
        setDelayLength(fastmath::toInt(static_cast<float>(length) * (rate / sampleRate)));
    sampleRate = rate;
}

void CMonoDelayBase::reset() {
    clearFloatBuffer(buffer.get(), 2 * capacity);
}

void CMonoDelayBase::setDelayMs(float ms) {
    setDelayLength(std::min(millisecondsToSamples(ms, sampleRate), kLongestDelay) + 1);
}

void CMonoDelayBase::setDelayLength(int n) {
    if (n > capacity && n <= kLongestDelay) {
        if (float* grown = allocFloatBuffer(2 * n)) {
            buffer.reset(grown);
            capacity = n;
        }
    }
    // After a failed allocation the old ring is still there, and the length is cut to what it
    // holds.
    length = std::clamp(n, 0, capacity);
    writePos = 0;
    readPos = length;
}

int CMonoDelayBase::getDelayMs() const {
    return fastmath::toInt(static_cast<float>(length) / sampleRate * 1000.0f);
}

}  // namespace DSP::DELAY
