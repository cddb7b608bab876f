#pragma once

#include "host/Plugin.h"

#include <functional>

namespace Bench {

/// What a case is fed.
enum class Input {
    Noise,      ///< peaks at -12 dB, below the output limiter
    LoudNoise,  ///< peaks at +12 dB
    Silence,    ///< after loud noise, and long enough after it for tails to have sunk to where denormals lurk
};

using Processor = std::function<void(const Host::Block&)>;

/// One line of the table.
struct Case {
    std::string name;
    std::string plugin;  ///< the library that it needs, if any
    int target;          ///< times real time at blocks of 512; 0 for none
    Input input;
    std::function<Processor(int blockSize)> create;
    double atMostNanoseconds = 0.0;  ///< a frame at blocks of 512, in place of `target`; 0 for none
};

/// The chain that all plug-ins share, around an effect that does nothing.
std::vector<Case> chainCases();

/// The built libraries, through the test host.
std::vector<Case> pluginCases();

/// What a plug-in needs before it does anything, where settings cannot give it; empty for most.
using Equipment = std::function<void(Host::Plugin&)>;
Equipment equipmentFor(const std::string& plugin);

/// The plug-ins that the cases use, each once, in the order of the table.
std::vector<std::string> pluginNames();

void printHeading();
void measureAndPrint(const Case& benchCase);

}  // namespace Bench
