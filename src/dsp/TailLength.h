#pragma once

#include <cstdint>
#include <limits>

/// How long a stage goes on sounding once its input has fallen silent: until what is left of a full-scale signal lies
/// 120 dB down. In frames, as doubles that may be infinite, so that stages in series simply add. Where feedback keeps
/// a signal going for ever, the tail is endless.
namespace Tail {

/// A whole number of frames that stands for an endless tail.
inline constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();

/// What a full-scale signal has fallen to when it counts as over: -120 dB.
inline constexpr double kFloor = 1e-6;

/// Of a loop that keeps `gain` of its signal each time round, a round taking at most `loopFrames`, from a level of
/// `start` times full scale. A gain of 1 or more never lets go.
double ofLoop(double gain, double loopFrames, double start = 1.0);

/// Of a recursive filter whose slowest pole lies at this radius.
double ofPole(double radius, double start = 1.0);

/// Of a second-order section with this resonance (Q) at this frequency: its envelope falls as exp(-pi f t / Q).
double ofResonance(double hertz, double q, double sampleRate, double start = 1.0);

/// Of a biquad with this negated denominator (y = ... + a1 y1 + a2 y2), from the radius of its poles.
double ofBiquad(double a1, double a2, double start = 1.0);

/// Rounded up; endless when infinite, not a number or longer than an hour at this rate.
int64_t toFrames(double frames, double sampleRate);

/// A whole tail and a latency in series.
int64_t add(int64_t frames, int64_t moreFrames);

}  // namespace Tail
