#include "EditorBench.h"

#include "Timing.h"

#include "host/AudioThread.h"

#include <cstdio>
#include <optional>

namespace Bench {
namespace {

constexpr int kTickMs = 25;
constexpr int kTicks = 200;
constexpr int kPlayBeforeStopMs = 2000;
constexpr int kSettleAfterStopMs = 2000;

/// An editor whose picture stands still without audio: what an editor costs when nothing moves.
constexpr const char* kPlainEditor = "YOX Distortion";
/// How far the timer's grain lets two still editors differ.
constexpr double kStillToleranceMs = 0.05;

struct Row {
    const char* plugin;
    double allowedMs;
    std::vector<Host::Setting> settings;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> list{
        {"YOX Equalizer", 2.0, {{"EQ1_Gain", 12}, {"EQ2_Gain", -12}, {"EQ3_Gain", 12}, {"EQ4_Gain", -12}}},
    };
    return list;
}

enum class Audio { Playing, Stopped };

/// Of the whole process, so the meters, the copy to the screen and the audio count too. Stopped audio has played
/// first, and the editor has had time to show it fading away.
double millisecondsPerTick(const char* pluginName, const std::vector<Host::Setting>& settings, Audio audio) {
    const auto plugin = Host::Plugin::load(pluginName, Host::Format::Vst2);
    plugin->set(settings);
    Host::EditorWindow& window = plugin->openEditor();
    std::optional<Host::AudioThread> player(std::in_place, *plugin, Host::stereoNoise(0.25f, 65536));
    window.settle();
    if (audio == Audio::Stopped) {
        window.pump(kPlayBeforeStopMs);
        player.reset();
        window.pump(kSettleAfterStopMs);
    }
    const double start = cpuSeconds();
    window.pump(kTicks * kTickMs);
    return (cpuSeconds() - start) * 1e3 / kTicks;
}

}  // namespace

std::vector<std::string> editorPlugins(std::span<const Case> cases) {
    std::vector<std::string> names;
    for (const Row& row : rows()) {
        if (std::ranges::count(cases, row.plugin, &Case::plugin) > 0)
            names.insert(names.end(), {row.plugin, kPlainEditor});
    }
    return names;
}

void measureAndPrintEditors(std::span<const Case> cases) {
    for (const Row& row : rows()) {
        if (std::ranges::count(cases, row.plugin, &Case::plugin) == 0)
            continue;
        const double used = millisecondsPerTick(row.plugin, row.settings, Audio::Playing);
        std::printf("%s, editor with audio playing: %.2f ms of each %d ms tick, at most %.1f: %s\n", row.plugin, used,
                    kTickMs, row.allowedMs, used <= row.allowedMs ? "met" : "MISSED");
        const double still = millisecondsPerTick(row.plugin, row.settings, Audio::Stopped);
        const double plain = millisecondsPerTick(kPlainEditor, {}, Audio::Stopped);
        std::printf("%s, editor once the audio stops: %.2f ms of each tick, at most %.2f as %s's: %s\n", row.plugin,
                    still, plain, kPlainEditor, still <= plain + kStillToleranceMs ? "met" : "MISSED");
        std::fflush(stdout);
    }
}

}  // namespace Bench
