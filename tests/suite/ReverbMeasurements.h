#pragma once

#include "host/Plugin.h"

#include <cmath>

/// What the tests of both reverbs expect of their engine, worked out from its structure.
namespace Suite {

/// The left channel's; the right one's are 23 frames longer.
inline constexpr int kCombTunings[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};

/// The first echo of an impulse of 1 on both inputs: the input gain, times the first samples of the two equalisers.
inline constexpr float kFirstEcho = 2 * 0.015f * 0.99856f * 1.18951f;

/// How many decibels the level falls between two windows of a quarter of a second, which start at these frames.
inline double measuredFall(const Host::Samples& tail, size_t from, size_t to) {
    const auto levelAt = [&](size_t start) { return Host::rms(Host::Signal(tail).subspan(start, 11025)); };
    return Host::toDecibels(levelAt(from) / levelAt(to));
}

/// The same for eight combs that lose nothing but their feedback, and whose loops are longer by `extra` frames.
inline double expectedFall(double feedback, double extra, size_t from, size_t to) {
    const auto energyAt = [&](size_t start) {
        double sum = 0.0;
        for (const int tuning : kCombTunings)
            for (double time = 0.0; time < static_cast<double>(start + 11025); time += tuning + extra)
                sum += time >= static_cast<double>(start) ? std::pow(feedback, 2.0 * time / (tuning + extra)) : 0.0;
        return sum;
    };
    return 10.0 * std::log10(energyAt(from) / energyAt(to));
}

}  // namespace Suite
