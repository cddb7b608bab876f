// All fifteen plug-ins in one process: several instances of each, editors open side by side, and libraries that
// are loaded and unloaded again and again.

#include "host/Plugin.h"
#include "host/ProcessCounters.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

extern const std::vector<std::string> kPlugins;

namespace {

using namespace Host;

constexpr int kFrames = 8192;
constexpr double kMegabyte = 1 << 20;

/// Plays noise through all of them, a block each in turn, as a host does.
void playTogether(const std::vector<std::unique_ptr<Plugin>>& plugins) {
    const Stereo input = stereoNoise(0.5f, kFrames);
    std::vector<Stereo> outputs(plugins.size(), Stereo(kFrames));
    for (int at = 0; at < kFrames; at += Plugin::kDefaultBlockSize)
        for (size_t i = 0; i < plugins.size(); ++i)
            plugins[i]->process({{&input.left[at], &input.right[at]},
                                 {&outputs[i].left[at], &outputs[i].right[at]},
                                 Plugin::kDefaultBlockSize});
    for (size_t i = 0; i < plugins.size(); ++i)
        EXPECT_TRUE(isFinite(outputs[i])) << plugins[i]->identity().name;
}

TEST(WholeSuite, FifteenPlugInsPlayInOneProcessWithTheirEditorsOpen) {
    ASSERT_EQ(kPlugins.size(), 15u);
    std::vector<std::unique_ptr<Plugin>> plugins;
    for (const std::string& name : kPlugins)
        for (const Format format : {Format::Vst3, Format::Vst3, Format::Vst2, Format::Aax})
            plugins.push_back(Plugin::load(name, format));
    std::set<std::string> names;
    for (const auto& plugin : plugins)
        names.insert(plugin->identity().name);
    EXPECT_EQ(names.size(), kPlugins.size());

    playTogether(plugins);
    for (size_t i = 0; i < plugins.size(); i += 4)
        plugins[i]->openEditor();
    for (size_t i = 0; i < plugins.size(); i += 4) {
        const Image picture = plugins[i]->openEditor().screenshot();
        EXPECT_EQ(picture.size.width, 700) << plugins[i]->identity().name;
        EXPECT_GT(std::set(picture.pixels.begin(), picture.pixels.end()).size(), 100u) << plugins[i]->identity().name;
    }
    playTogether(plugins);
    for (size_t i = 0; i < plugins.size(); i += 4)
        plugins[i]->closeEditor();
}

struct Growth {
    int handles;
    double megabytes;
    int threads;
    int windows;
    int gdiObjects;
};

/// What is left over after `rounds` more rounds of the work, once two rounds have filled the caches of the runtime
/// and of the system.
Growth growthOf(int rounds, const std::function<void()>& work) {
    work();
    work();
    const ProcessCounters before = ProcessCounters::now();
    for (int round = 0; round < rounds; ++round)
        work();
    const ProcessCounters after = ProcessCounters::now();
    EXPECT_GT(before.handles, 0) << "the handles are not counted";
    EXPECT_GT(before.privateBytes, 0u) << "the memory is not measured";
    return {after.handles - before.handles,
            (static_cast<double>(after.privateBytes) - static_cast<double>(before.privateBytes)) / kMegabyte,
            after.threads - before.threads, after.windows - before.windows, after.gdiObjects - before.gdiObjects};
}

/// Two instances of a plug-in, in two formats: they play, and the editor of one opens and closes.
void playAndLookAt(const std::string& name) {
    std::vector<std::unique_ptr<Plugin>> plugins;
    plugins.push_back(Plugin::load(name, Format::Vst2));
    plugins.push_back(Plugin::load(name, Format::Vst3));
    playTogether(plugins);
    plugins.back()->openEditor();
    plugins.back()->closeEditor();
}

TEST(WholeSuite, InstancesLeaveNothingBehind) {
    for (const std::string& name : kPlugins) {
        // The libraries stay loaded.
        const Module vst2(libraryPath(name, Format::Vst2)), vst3(libraryPath(name, Format::Vst3));
        const Growth growth = growthOf(3, [&] { playAndLookAt(name); });
        EXPECT_LE(growth.handles, 0) << name;
        EXPECT_LT(growth.megabytes, 0.25) << name;
        EXPECT_LE(growth.threads, 0) << name;
        EXPECT_LE(growth.windows, 0) << name;
        EXPECT_LE(growth.gdiObjects, 0) << name;
    }
}

TEST(WholeSuite, LoadingAndUnloadingAgainLeavesNoMoreThanTheRuntimeDoes) {
    constexpr int kRounds = 3;
    constexpr int kBaselineRounds = 20;
    // The statically linked runtime keeps a few handles for each library and thread that used it.
    const Growth baseline = growthOf(kBaselineRounds, [] {
        const Module library(RUNTIME_BASELINE);
        library.function<int (*)()>("useTheRuntime")();
    });
    const double handlesPerLoad = static_cast<double>(baseline.handles) / kBaselineRounds;
    EXPECT_LE(handlesPerLoad, 8.0) << "the yardstick itself leaks";

    const Growth growth = growthOf(kRounds, [] {
        for (const std::string& name : kPlugins)
            playAndLookAt(name);
    });
    const int loads = kRounds * 2 * static_cast<int>(kPlugins.size());
    EXPECT_LE(growth.handles, handlesPerLoad * loads) << "the runtime leaves " << handlesPerLoad << " a load";
    EXPECT_LT(growth.megabytes, 1.0);
    EXPECT_LE(growth.threads, 0);
    EXPECT_LE(growth.windows, 0);
    EXPECT_LE(growth.gdiObjects, 0);
    std::printf("after %d loads: %+d handles (the runtime's share is %.1f a load), %+.2f MB, %+d threads\n", loads,
                growth.handles, handlesPerLoad, growth.megabytes, growth.threads);
}

}  // namespace
