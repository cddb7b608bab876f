#pragma once

/// A second-order filter in single precision that crossfades to new coefficients instead of switching.
/// Passes its input unchanged until it is designed. Frequencies are held below half the sample rate.
class CBiQuad_32 {
public:
    /// Counts from the next design on.
    void setSampleRate(float rate) { samplePeriod = 1.0f / rate; }

    /// Keeps the present filter as the start of the next block's crossfade, unless one is pending already.
    void markCoefficientsChanged();

    /// `a1` and `a2` are the negated denominator: the recursion adds them.
    void setCoefficients(float b0, float b1, float b2, float a1, float a2);

    /// The damping is 1 / Q.
    void setLowpass(float frequency, float damping);
    void setHighpass(float frequency, float damping);
    void setHighShelf(float frequency, float gainDb);

    /// How late, in samples, the filter makes the lowest frequencies: its group delay at 0 Hz.
    double getDelayAtZeroHertz() const;

    /// Clears the states; the coefficients and a pending crossfade stay.
    void reset();

    /// `in` and `out` may be the same buffer.
    void process(const float* in, float* out, int n);

private:
    /// Direct form II.
    struct Section {
        float b0 = 1.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
        float state1 = 0.0f, state2 = 0.0f;

        void process(const float* in, float* out, int n);
    };

    float prewarp(float frequency) const;

    /// Sets the filter (n0 + n1 z^-1 + n2 z^-2) over the poles of an analog section with this cut-off and damping.
    void setOverPoles(float n0, float n1, float n2, float K, float damping);

    float samplePeriod = 1.0f / 44100.0f;
    Section current;
    Section previous;
    bool rampPending = false;
};
