// Blocks of sizes that hosts announce wrongly, or that they send without announcing them.

#include "host/ProcessCounters.h"
#include "suite/Row.h"
#include "suite/checks/Imports.h"

#include <gtest/gtest.h>

#include <limits>

namespace Suite {
namespace {

using namespace Host;

/// The formats that take the block size from the host; AAX announces its own.
constexpr Format kHostSizedFormats[] = {Format::Vst2, Format::Vst3};

std::unique_ptr<Plugin> atWork(Format format, int announced) {
    auto plugin = Plugin::load(kRow.name, format);
    setToWork(*plugin);
    plugin->prepare(44100, announced);
    return plugin;
}

/// Into separate outputs, in blocks of `frames` whatever the plug-in was told, each in process calls of at most
/// `longest` frames: what such a call leaves out stays silent.
Stereo renderInCallsOf(Plugin& plugin, const Stereo& input, int frames, int longest = std::numeric_limits<int>::max()) {
    Stereo output(input.size());
    for (size_t block = 0; block < input.size(); block += static_cast<size_t>(frames)) {
        const size_t end = std::min(input.size(), block + static_cast<size_t>(frames));
        for (size_t at = block; at < end; at += static_cast<size_t>(longest)) {
            const int length = static_cast<int>(std::min(end - at, static_cast<size_t>(longest)));
            plugin.processUnannounced(
                {{&input.left[at], &input.right[at]}, {&output.left[at], &output.right[at]}, length});
        }
    }
    return output;
}

/// The first frame at which the two differ, or their length.
size_t firstDifference(const Stereo& one, const Stereo& other) {
    size_t frame = 0;
    while (frame < one.size() && one.left[frame] == other.left[frame] && one.right[frame] == other.right[frame])
        ++frame;
    return frame;
}

class HostSized : public testing::TestWithParam<Format> {};

INSTANTIATE_TEST_SUITE_P(, HostSized, testing::ValuesIn(kHostSizedFormats),
                         [](const auto& test) { return formatName(test.param); });

/// As a host does after a change of buffers without a new set-up, or when it renders offline in larger blocks: the
/// plug-in plays what each block cut into announced ones would have played, and allocates nothing for it.
TEST_P(HostSized, PlaysALongerBlockThanAnnouncedAsTheAnnouncedBlocksWould) {
    struct Case {
        int announced;
        int sent;
    };
    constexpr Case kCases[] = {{512, 513}, {512, 4096}, {512, 70000}, {1, 512}};
    for (const auto& [announced, sent] : kCases) {
        const std::string what = "blocks of " + std::to_string(sent) + " after " + std::to_string(announced);
        const Stereo input = stereoNoise(0.5f, 2 * static_cast<size_t>(sent) + 77);
        const Stereo expected = renderInCallsOf(*atWork(GetParam(), announced), input, sent, announced);

        const auto plugin = atWork(GetParam(), announced);
        Stereo output;
        {
            const ModuleAllocationCounter allocations(plugin->module());
            output = renderInCallsOf(*plugin, input, sent);
            EXPECT_EQ(allocations.count(), 0) << what;
        }
        EXPECT_EQ(firstDifference(output, expected), input.size()) << what;
    }
}

/// A size that no host means, or one far beyond any block that hosts send, costs what a real one does, and plays as
/// a real one would.
TEST_P(HostSized, PreparesABoundedSizeForAnAbsurdAnnouncement) {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    constexpr double kMostMegabytes = 32.0;  // a reverb prepares some 6 MB for the longest block it takes at once
    constexpr int kRealBlock = 4096;
    const Stereo input = stereoNoise(0.5f, 3 * kRealBlock + 77);
    const Stereo expected = renderInCallsOf(*atWork(GetParam(), kRealBlock), input, kRealBlock);

    for (const int announced : {1 << 24, 1 << 30, std::numeric_limits<int>::max()}) {
        const auto plugin = atWork(GetParam(), kRealBlock);
        const size_t before = ProcessCounters::now().privateBytes;
        plugin->prepare(44100, announced);
        const double grown = (static_cast<double>(ProcessCounters::now().privateBytes) - static_cast<double>(before));
        // The bigger ones would take more than the machine has, as they did: stop at the first.
        ASSERT_LT(grown / kMegabyte, kMostMegabytes) << "announced " << announced;
        EXPECT_EQ(firstDifference(renderInCallsOf(*plugin, input, kRealBlock), expected), input.size())
            << "announced " << announced;
    }
}

}  // namespace
}  // namespace Suite
