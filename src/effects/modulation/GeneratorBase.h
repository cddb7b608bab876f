#pragma once

namespace DSP::Generators {

/// A periodic signal, one value a call. For one thread at a time; nothing allocates.
class GeneratorBase {
public:
    virtual ~GeneratorBase() = default;

    virtual void setSampleRate(double rate) {
        sampleRate = rate;
        updateCoefficients();
    }
    virtual double getSampleRate() const { return sampleRate; }

    virtual void setFrequency(double hertz) {
        frequency = hertz;
        updateCoefficients();
    }
    virtual double getFrequency() const { return frequency; }

    /// The two precisions run independently: use one of them.
    virtual float nextValue() = 0;
    virtual double nextValueDouble() = 0;

    virtual void render(float* out, int n) {
        for (int i = 0; i < n; ++i)
            out[i] = nextValue();
    }
    virtual void renderDouble(double* out, int n) {
        for (int i = 0; i < n; ++i)
            out[i] = nextValueDouble();
    }

    virtual void reset() {}
    virtual void setPhaseOffset(double cycles) { phaseOffset = cycles; }
    virtual void restartAtPhase(double /*cycles*/) {}

protected:
    /// Runs after the rate or the frequency has been set.
    virtual void updateCoefficients() {}

    double phaseOffset = 0.0;

private:
    double sampleRate = 44100.0;
    double frequency = 100.0;
};

}  // namespace DSP::Generators
