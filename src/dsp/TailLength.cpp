#include "dsp/TailLength.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Tail {
namespace {

/// A tail longer than this many seconds counts as endless: no host waits for it, and a loss that slow is as good as
/// none.
constexpr double kLongestFiniteSeconds = 3600.0;

/// How many times a level must be multiplied by `factor` to fall from `start` to the floor.
double stepsToFloor(double factor, double start) {
    if (!(factor < 1.0))
        return INFINITY;
    if (factor <= 0.0 || start <= kFloor)
        return 0.0;
    return std::ceil(std::log(kFloor / start) / std::log(factor));
}

}  // namespace

double ofLoop(double gain, double loopFrames, double start) {
    gain = std::abs(gain);
    if (gain == 0.0 || loopFrames <= 0.0)
        return 0.0;
    return stepsToFloor(gain, start) * loopFrames;
}

double ofPole(double radius, double start) {
    return stepsToFloor(std::abs(radius), start);
}

double ofResonance(double hertz, double q, double sampleRate, double start) {
    if (!(hertz > 0.0 && q > 0.0 && sampleRate > 0.0))
        return INFINITY;
    return ofPole(std::exp(-std::numbers::pi * hertz / (q * sampleRate)), start);
}

double ofBiquad(double a1, double a2, double start) {
    // The poles are the roots of z^2 - a1 z - a2.
    const std::complex<double> root = std::sqrt(std::complex<double>(a1 * a1 + 4.0 * a2, 0.0));
    const double radius = std::max(std::abs((a1 + root) * 0.5), std::abs((a1 - root) * 0.5));
    return ofPole(radius, start);
}

int64_t toFrames(double frames, double sampleRate) {
    if (!(frames < kLongestFiniteSeconds * sampleRate))
        return kEndless;
    return static_cast<int64_t>(std::ceil(std::max(frames, 0.0)));
}

int64_t add(int64_t frames, int64_t moreFrames) {
    if (frames == kEndless || moreFrames == kEndless)
        return kEndless;
    return std::min<int64_t>(frames + moreFrames, kEndless - 1);
}

}  // namespace Tail
