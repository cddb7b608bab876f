#pragma once

#include "host/Stereo.h"

#include <complex>
#include <span>

/// Signals to play through a plug-in, and measurements of what comes out. Frequencies and rates are in Hz.
namespace Host {

inline constexpr double kDefaultRate = 44100.0;

Samples sine(double frequency, float amplitude, size_t frames, double rate = kDefaultRate);
/// One sample of the given height, at frame `at`.
Samples impulse(float amplitude, size_t frames, size_t at = 0);
/// White, uniform within +-amplitude, the same for the same seed.
Samples noise(float amplitude, size_t frames, unsigned seed = 1);
/// Different noise on each side.
Stereo stereoNoise(float amplitude, size_t frames, unsigned seed = 1);
/// Two seconds of chords and drum-like bursts that loop: something for meters and analysers to show.
Stereo demoLoop(double rate = kDefaultRate);

using Signal = std::span<const float>;

double toDecibels(double gain);
double fromDecibels(double decibels);

/// NaN when a sample is NaN, so that no comparison passes.
float peak(Signal signal);
/// The frame of the largest magnitude.
size_t peakPosition(Signal signal);
/// The first frame whose magnitude exceeds the threshold; the length when there is none.
size_t firstAbove(Signal signal, float threshold);
/// The frame after the last one whose magnitude exceeds the threshold; 0 when there is none.
size_t endAbove(Signal signal, float threshold);
double rms(Signal signal);
bool isFinite(const Stereo& audio);
/// The peak of the difference; infinite when the lengths differ.
float maxDifference(Signal a, Signal b);
float maxDifference(const Stereo& a, const Stereo& b);
inline float maxDifference(const Samples& a, const Samples& b) {
    return maxDifference(Signal(a), Signal(b));
}

/// The amplitude of a steady tone within a signal, through a Hann window: give it some dozens of cycles.
double toneAmplitude(Signal signal, double frequency, double rate = kDefaultRate);
/// The transfer function at one frequency, from the response to an impulse of height 1.
std::complex<double> responseAt(Signal impulseResponse, double frequency, double rate = kDefaultRate);

}  // namespace Host
