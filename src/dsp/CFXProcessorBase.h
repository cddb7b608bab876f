#pragma once

namespace DSP {

/// Base of the per-sample stages that an effect holds by value.
class CFXProcessorBase {
public:
    virtual void setSampleRate(float rate) { sampleRate = rate; }
    virtual void reset() {}

protected:
    ~CFXProcessorBase() = default;

    float sampleRate = 44100.0f;
};

}  // namespace DSP
