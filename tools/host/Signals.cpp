/*
 * Makes test signals and measures signals. The generators return new buffers that depend on their
 * arguments alone, so a test can repeat them; the measurements read a span and leave it unchanged.
 * Peaks and differences share one comparison that lets NaN through, and the tone measurement
 * windows a copy and passes it to the frequency response.
 */
#include "host/Signals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace Host {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Keeps a NaN, which std::max may drop.
float larger(float a, float b) {
    // A NaN in b comes through as well, because a > b is then false. Once a running result is NaN
    // it stays so.
    return a > b || std::isnan(a) ? a : b;
}

}  // namespace

Samples sine(double frequency, float amplitude, size_t frames, double rate) {
    Samples samples(frames);
    for (size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<float>(amplitude * std::sin(kTwoPi * frequency * static_cast<double>(i) / rate));
    return samples;
}

Samples impulse(float amplitude, size_t frames, size_t at) {
    Samples samples(frames);
    // Throws std::out_of_range when the position is not within the frames.
    samples.at(at) = amplitude;
    return samples;
}

Samples noise(float amplitude, size_t frames, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> level(-amplitude, amplitude);
    Samples samples(frames);
    std::ranges::generate(samples, [&] { return level(random); });
    return samples;
}

Stereo stereoNoise(float amplitude, size_t frames, unsigned seed) {
    // Seed 1 uses 2 and 3, seed 2 uses 4 and 5, so neighbouring seeds share no side.
    return {noise(amplitude, frames, 2 * seed), noise(amplitude, frames, 2 * seed + 1)};
}

Stereo demoLoop(double rate) {
    constexpr double kSeconds = 2.0;
    constexpr double kBeatSeconds = 0.25;
    // Whole cycles fit into the two seconds, 110 of the lowest and 2640 of the highest, so the
    // chord loops without a jump.
    constexpr double kChord[] = {55.0, 220.0, 330.0, 523.0, 1320.0};

    Stereo loop = stereoNoise(0.3f, static_cast<size_t>(kSeconds * rate));
    for (size_t i = 0; i < loop.size(); ++i) {
        const double time = static_cast<double>(i) / rate;
        // Falls from 1.1 to about 0.15 within each beat.
        const double burst = 0.1 + std::exp(-12.0 * std::fmod(time, kBeatSeconds));
        double chord = 0.0;
        for (const double frequency : kChord)
            chord += 0.1 * std::sin(kTwoPi * frequency * time);
        loop.left[i] = static_cast<float>(chord + burst * loop.left[i]);
        loop.right[i] = static_cast<float>(0.8 * chord + burst * loop.right[i]);
    }
    return loop;
}

double toDecibels(double gain) {
    return 20.0 * std::log10(gain);
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

float peak(Signal signal) {
    float result = 0.0f;
    for (const float sample : signal)
        result = larger(result, std::abs(sample));
    return result;
}

size_t peakPosition(Signal signal) {
    // The first of equal peaks counts; an empty signal gives 0.
    return static_cast<size_t>(std::ranges::max_element(signal, {}, [](float x) { return std::abs(x); }) -
                               signal.begin());
}

size_t firstAbove(Signal signal, float threshold) {
    return static_cast<size_t>(std::ranges::find_if(signal, [=](float x) { return std::abs(x) > threshold; }) -
                               signal.begin());
}

size_t endAbove(Signal signal, float threshold) {
    const auto last =
        std::ranges::find_if(signal.rbegin(), signal.rend(), [=](float x) { return std::abs(x) > threshold; });
    // Counts the frames up to and including the match: a last hit at frame 4 gives 5.
    return static_cast<size_t>(signal.rend() - last);
}

double rms(Signal signal) {
    double sum = 0.0;
    for (const double sample : signal)
        sum += sample * sample;
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

bool isFinite(const Stereo& audio) {
    // Enough to find any bad sample, since `peak` keeps both NaN and infinity.
    return std::isfinite(peak(audio.left)) && std::isfinite(peak(audio.right));
}

float maxDifference(Signal a, Signal b) {
    if (a.size() != b.size())
        return std::numeric_limits<float>::infinity();
    float result = 0.0f;
    for (size_t i = 0; i < a.size(); ++i)
        result = larger(result, std::abs(a[i] - b[i]));
    return result;
}

float maxDifference(const Stereo& a, const Stereo& b) {
    return larger(maxDifference(a.left, b.left), maxDifference(a.right, b.right));
}

double toneAmplitude(Signal signal, double frequency, double rate) {
    const auto length = static_cast<double>(signal.size());
    Samples windowed(signal.begin(), signal.end());
    // This window averages 1, so a sine of amplitude A sums to about A * length / 2, which the
    // factor below turns back into A.
    for (size_t i = 0; i < windowed.size(); ++i)
        windowed[i] *= static_cast<float>(1.0 - std::cos(kTwoPi * static_cast<double>(i) / length));
    return 2.0 * std::abs(responseAt(windowed, frequency, rate)) / length;
}

std::complex<double> responseAt(Signal impulseResponse, double frequency, double rate) {
    const std::complex<double> step = std::polar(1.0, -kTwoPi * frequency / rate);
    std::complex<double> phasor = 1.0;
    std::complex<double> sum = 0.0;
    for (const double sample : impulseResponse) {
        sum += sample * phasor;
        // Turning by a fixed step replaces a sine and cosine per sample. At a quarter of the rate
        // the phasor goes 1, -i, -1, i.
        phasor *= step;
    }
    return sum;
}

}  // namespace Host
