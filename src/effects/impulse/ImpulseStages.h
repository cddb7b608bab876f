#pragma once

#include "dsp/StereoBiquad.h"
#include "dsp/StereoBuffer.h"

#include <cmath>

/// [audio] The stages of the reverb's signal path around the convolution.
namespace Impulse {

/// A setting that glides to its target.
struct Smoothed {
    explicit Smoothed(float value) : current(value), target(value) {}

    bool isGliding() const { return std::abs(target - current) > 1e-4f; }
    void snap() { current = target; }

    float current;
    float target;
};

/// The pairs may be the same.
void applyGain(Smoothed& gain, const StereoBuffer& in, StereoBuffer& out, int frames);

/// In place: the sides of the signal are scaled by `width`, what they have in common by `monoLevel`.
void applyWidth(Smoothed& width, Smoothed& monoLevel, StereoBuffer& audio, int frames);

/// Into `wet`. At 0.5 both pass at full level.
void mixDryIn(Smoothed& dryWet, const StereoBuffer& dry, StereoBuffer& wet, int frames);

/// A one-pole low-pass, then a one-pole high-pass.
class BandLimiter {
public:
    void process(StereoBuffer& audio, int frames);
    /// Jumps to the targets and forgets the signal.
    void reset();

    Smoothed lowPassCoefficient{1.0f};
    Smoothed highPassCoefficient{0.0f};

private:
    struct State {
        float step(float x, float lowCoefficient, float highCoefficient);

        float lowPass = 0.0f;
        float integrator = 0.0f;
    };

    State left;
    State right;
};

/// A peak at 500 Hz, which cuts as a low shelf, then a wide peak at 10 kHz. Both are designed for 44100 Hz.
class BoostFilters {
public:
    BoostFilters();

    void setGains(float midDecibels, float highDecibels);
    void process(StereoBuffer& audio, int frames);
    /// The filters keep their memory, unless the host has fed them garbage.
    void clearRunaways();

private:
    StereoBiquad mid;
    StereoBiquad high;
    float midDb = 0.0f;
    float highDb = 0.0f;
};

}  // namespace Impulse
