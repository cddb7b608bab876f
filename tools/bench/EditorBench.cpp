#include "EditorBench.h"

#include "Timing.h"

#include "host/AudioThread.h"

#include <cstdio>

namespace Bench {
namespace {

constexpr int kTickMs = 25;
constexpr int kTicks = 200;

struct Row {
    const char* plugin;
    double allowedMs;
    std::vector<Host::Setting> settings;
};

/// Of the whole process, so the meters, the copy to the screen and the audio count too.
double millisecondsPerTick(const Row& row) {
    const auto plugin = Host::Plugin::load(row.plugin, Host::Format::Vst2);
    plugin->set(row.settings);
    Host::EditorWindow& window = plugin->openEditor();
    const Host::AudioThread audio(*plugin, Host::stereoNoise(0.25f, 65536));
    window.settle();
    const double start = cpuSeconds();
    window.pump(kTicks * kTickMs);
    return (cpuSeconds() - start) * 1e3 / kTicks;
}

}  // namespace

void measureAndPrintEditors(std::span<const Case> cases) {
    const Row rows[] = {
        {"YOX Equalizer", kTickMs / 5.0, {{"EQ1_Gain", 12}, {"EQ2_Gain", -12}, {"EQ3_Gain", 12}, {"EQ4_Gain", -12}}},
    };
    for (const Row& row : rows) {
        if (std::ranges::count(cases, row.plugin, &Case::plugin) == 0)
            continue;
        const double used = millisecondsPerTick(row);
        std::printf("%s, editor with audio playing: %.2f ms of each %d ms tick, at most %.0f: %s\n", row.plugin, used,
                    kTickMs, row.allowedMs, used <= row.allowedMs ? "met" : "MISSED");
    }
}

}  // namespace Bench
