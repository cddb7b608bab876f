#pragma once

/// A second-order filter from the bilinear-transform cookbook, with the states of two channels.
/// Silent (all coefficients 0) until it is designed. Every setter redesigns it; none allocates.
struct StereoBiquad {
    enum class Type {
        LowPass,
        HighPass,
        BandPassSkirt,  ///< peak gain Q
        BandPass,       ///< peak gain 0 dB
        Notch,
        AllPass,
        Peak,
        LowShelf,
        HighShelf,
    };

    /// The last two inputs and outputs of one channel.
    struct State {
        float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    };

    /// Divided by a0; the recursion subtracts the feedback terms.
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f, a1 = 0.0f, a2 = 0.0f;
    State left;
    State right;

    /// The frequency is held to 5 .. 22000 Hz and below half the sample rate. In bandwidth mode `newQ` is a width in
    /// octaves, except for the shelves. The gain counts for the peak and the shelves only.
    void design(Type type, float hertz, float newQ, float decibels, bool inOctaves);

    void setSampleRate(int rate);
    void setType(Type type);
    void setQ(float newQ);
    void setGain(float decibels);
    void setBandwidthMode(bool on);

    /// Clears both channels' states; the design stays.
    void reset() { left = right = {}; }

    /// One sample of the channel whose state is given, in direct form I. The guard, a float or a double, is added to
    /// the output to keep a decaying state from becoming denormal.
    template <typename Guard>
    float process(State& state, float x, Guard denormalGuard) const {
        const auto y =
            static_cast<float>(b0 * x + b1 * state.x1 + b2 * state.x2 - a1 * state.y1 - a2 * state.y2 + denormalGuard);
        state = {x, state.x1, y, state.y1};
        return y;
    }

private:
    void updateCoefficients();

    float sampleRate = 44100.0f;
    Type filterType = Type::LowPass;
    float frequency = 0.0f;
    float q = 0.0f;
    float gainDb = 0.0f;
    bool bandwidthMode = false;
};
