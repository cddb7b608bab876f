/*
 * Prepares two pairs of converters, from host rate to engine rate and back, with engine-side
 * buffers between them. A new host rate invalidates the buffers, so the block size must be set
 * again before conversion resumes. The reported delay is the sum of both directions.
 */
#include "dsp/FixedRateAdapter.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr float kMostEngineFrames = 1e8f;
constexpr int kSpareEngineFrames = 10;

}  // namespace

void FixedRateAdapter::setHostRate(float rate) {
    hostRate = rate;
    hasBuffers = false;
    for (CSampleRateConvert_32* converter : {&inputLeft, &inputRight})
        converter->setInputRate(rate);
    for (CSampleRateConvert_32* converter : {&outputLeft, &outputRight})
        converter->setOutputRate(rate);
}

bool FixedRateAdapter::setBlockSize(int hostFrames) {
    // 512 frames at 48000 Hz give 470.4 + 1 = 471.4, hence 481 engine frames once truncated and
    // given the 10 spare ones.
    const float converted = static_cast<float>(hostFrames) * (kEngineRate / hostRate) + 1.0f;
    // Tested before the cast to int; an infinite or NaN size, as from a rate of 0, fails too.
    hasBuffers = converted < kMostEngineFrames;
    if (!hasBuffers)
        return false;

    const int engineFrames = static_cast<int>(converted) + kSpareEngineFrames;
    for (CSampleRateConvert_32* converter : {&inputLeft, &inputRight})
        hasBuffers &= converter->setBlockSizes(hostFrames, engineFrames);
    for (CSampleRateConvert_32* converter : {&outputLeft, &outputRight})
        hasBuffers &= converter->setBlockSizes(engineFrames, hostFrames);
    for (StereoBuffer* buffer : {&engineInput, &engineOutput}) {
        buffer->allocate(engineFrames);
        hasBuffers &= buffer->frames == engineFrames;
    }
    for (CSampleRateConvert_32* converter : {&inputLeft, &inputRight, &outputLeft, &outputRight})
        converter->activate();
    return hasBuffers;
}

int FixedRateAdapter::getDelayFrames() const {
    // Without buffers the audio is passed straight through, so there is no delay.
    if (!hasBuffers)
        return 0;
    const double seconds = inputLeft.getDelaySeconds(false) + outputLeft.getDelaySeconds(true);
    return static_cast<int>(std::lround(seconds * hostRate));
}

void FixedRateAdapter::reset() {
    for (CSampleRateConvert_32* converter : {&inputLeft, &inputRight, &outputLeft, &outputRight})
        converter->reset();
}
