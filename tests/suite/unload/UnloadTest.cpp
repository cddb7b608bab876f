// Libraries loaded, given an instance and unloaded again, one at a time and two side by side, as hosts do on every
// scan and every project closed.

#include "host/Plugin.h"
#include "host/ProcessCounters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Host;

constexpr int kWarmUpCycles = 10;  // the caches of the runtime and of the system fill
constexpr int kCycles = 100;
constexpr double kMostBytesACycle = 10 * 1024;

struct Leftovers {
    double handles;  ///< a cycle
    double bytes;    ///< a cycle
};

/// What `kCycles` more cycles of the work leave behind, a cycle on average.
Leftovers leftoversOf(const std::function<void(int cycle)>& work) {
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle)
        work(cycle);
    const ProcessCounters before = ProcessCounters::now();
    for (int cycle = 0; cycle < kCycles; ++cycle)
        work(cycle);
    const ProcessCounters after = ProcessCounters::now();
    EXPECT_GT(before.handles, 0) << "the handles are not counted";
    EXPECT_GT(before.privateBytes, 0u) << "the memory is not measured";
    return {static_cast<double>(after.handles - before.handles) / kCycles,
            (static_cast<double>(after.privateBytes) - static_cast<double>(before.privateBytes)) / kCycles};
}

/// What the system itself keeps at every load of a library with a plug-in's imports.
double systemHandlesALoad() {
    static const double handles =
        leftoversOf([](int) { Module(SAME_IMPORTS).function<const void* (*)()>("systemFunctions")(); }).handles;
    return handles;
}

/// Loads the libraries in turn, each with an instance, destroys the instances and unloads the libraries, the first
/// loaded first or last.
void loadUseAndUnload(const std::vector<std::string>& names, Format format, bool firstUnloadedFirst) {
    std::vector<std::unique_ptr<Module>> libraries;
    std::vector<std::unique_ptr<Plugin>> instances;
    for (const std::string& name : names) {
        libraries.push_back(std::make_unique<Module>(libraryPath(name, format)));
        instances.push_back(Plugin::load(name, format));
    }
    instances.clear();
    if (!firstUnloadedFirst)
        std::reverse(libraries.begin(), libraries.end());
    while (!libraries.empty())
        libraries.erase(libraries.begin());
}

void expectNothingLeft(const Leftovers& left, int loadsACycle) {
    // A handle left at every load would be a hundred; a margin stays for the system's own now and then.
    EXPECT_LE(left.handles, systemHandlesALoad() * loadsACycle + 0.1) << "handles a cycle";
    EXPECT_LT(left.bytes, kMostBytesACycle) << "bytes a cycle";
    std::printf("%.2f handles (the system's share %.2f), %.0f bytes a cycle\n", left.handles,
                systemHandlesALoad() * loadsACycle, left.bytes);
}

TEST(Unload, ALibraryUnloadedAgainAndAgainLeavesNothingBehind) {
    expectNothingLeft(
        leftoversOf([](int cycle) { loadUseAndUnload({"YOX Chorus"}, cycle % 2 ? Format::Vst3 : Format::Vst2, true); }),
        1);
}

// The heap that both use would be left too scattered to use again.
TEST(Unload, TwoLibrariesSideBySideUnloadedAgainAndAgainLeaveNothingBehind) {
    expectNothingLeft(leftoversOf([](int cycle) {
                          if (cycle % 2)
                              loadUseAndUnload({"YOX MB Distortion", "YOX Limiter"}, Format::Vst3, cycle % 4 == 1);
                          else
                              loadUseAndUnload({"YOX Chorus", "YOX Compressor"}, Format::Vst2, cycle % 4 == 0);
                      }),
                      2);
}

}  // namespace
