#pragma once

#include "dsp/CSampleRateConvert_32.h"
#include "dsp/StereoBuffer.h"

/// Runs a stereo engine at 44100 Hz whatever the host's rate. At other rates the signal comes out a few frames late,
/// which the owner reports as latency.
class FixedRateAdapter {
public:
    static constexpr float kEngineRate = 44100.0f;

    /// [main] Call `setBlockSize` afterwards.
    void setHostRate(float rate);

    /// [main] False when memory is short; `process` then passes the audio through.
    bool setBlockSize(int hostFrames);

    /// [main] How late the signal comes out at the host's rate, to the nearest frame: 0 at 44100 Hz.
    int getDelayFrames() const;

    /// The longest block that the engine will get.
    int getMaxEngineFrames() const { return engineInput.frames; }

    /// [audio] Forgets the signal.
    void reset();

    /// [audio] Calls `engine(input, output, frames)`, unless the block is too short to yield a frame.
    template <class Engine>
    void process(const StereoBuffer& in, StereoBuffer& out, int hostFrames, Engine engine) {
        if (!hasBuffers)
            return out.copyChannelsFrom(in, hostFrames);
        const int frames = inputLeft.convert(in.left, engineInput.left, hostFrames);
        inputRight.convert(in.right, engineInput.right, hostFrames);
        if (frames > 0)
            engine(engineInput, engineOutput, frames);
        outputLeft.convertBuffered(engineOutput.left, out.left, frames, hostFrames);
        outputRight.convertBuffered(engineOutput.right, out.right, frames, hostFrames);
    }

private:
    float hostRate = kEngineRate;
    CSampleRateConvert_32 inputLeft, inputRight;
    CSampleRateConvert_32 outputLeft, outputRight;
    StereoBuffer engineInput;
    StereoBuffer engineOutput;
    bool hasBuffers = false;
};
