#include "RealtimeBench.h"

#include "AudioBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace Bench {
namespace {

constexpr double kRate = 48000.0;
constexpr int kBlock = 512;
constexpr double kRealTimeMs = 1e3 * kBlock / kRate;

constexpr int kPasses = 3;            // each with a new instance, so that what happens once shows in every pass
constexpr int kOrdinaryBlocks = 256;  // more than the longest cycle of work that an effect spreads over blocks
constexpr int kRestarts = 4;

/// The positions that each parameter takes in turn: the ends, the middle and some between.
constexpr double kPositions[] = {1.0, 0.0, 0.5, 0.9, 0.1, 0.7, 0.3, 1.0, 0.6};

using Clock = std::chrono::steady_clock;

struct Worst {
    double ms = 0.0;
    std::string cause;

    void note(double candidate, const std::string& what) {
        if (candidate > ms)
            *this = {candidate, what};
    }
};

/// One pass, on a new instance.
struct Pass {
    double ordinaryMs = 0.0;  ///< the median block without changes
    double slowestOrdinaryMs = 0.0;
    Worst changing;  ///< a parameter changed before each block
    double activationMs = 0.0;
    double restoreMs = 0.0;
};

class Player {
public:
    explicit Player(Host::Plugin& instance)
        : plugin(instance), input(Host::stereoNoise(0.25f, kFrames)), output(kFrames) {}

    /// One block, timed by the clock on the wall, together with what is done before it.
    template <class Before>
    double blockMs(Before before) {
        const auto start = Clock::now();
        before();
        plugin.process({{&input.left[at], &input.right[at]}, {output.left.data(), output.right.data()}, kBlock});
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        at = (at + kBlock) % kFrames;
        return ms;
    }
    double blockMs() {
        return blockMs([] {});
    }

private:
    static constexpr size_t kFrames = 64 * kBlock;

    Host::Plugin& plugin;
    Host::Stereo input;
    Host::Stereo output;
    size_t at = 0;
};

/// How the host plays.
struct Setting {
    Host::Format format;
    double tempo;
    const char* name;
};

/// A VST 3 host that passes no transport gives 1 bpm.
constexpr Setting kSettings[] = {
    {Host::Format::Vst2, 120, "vst2"}, {Host::Format::Vst3, 120, "vst3"}, {Host::Format::Vst3, 1, "vst3, 1 bpm"}};

Pass measurePass(const std::string& library, const Setting& setting, const Equipment& equipment) {
    const auto plugin = Host::Plugin::load(library, setting.format);
    plugin->transport.tempo = setting.tempo;
    if (equipment)
        equipment(*plugin);
    Player player(*plugin);
    if (const char* t = std::getenv("BENCH_TEMPO"))
        plugin->transport.tempo = std::atof(t);
    Pass pass;

    // The first block of all, then those after the host stops and starts the plug-in again.
    plugin->prepare(kRate, kBlock);
    pass.activationMs = player.blockMs();
    for (int restart = 0; restart < kRestarts; ++restart) {
        for (int i = 0; i < 4; ++i)
            player.blockMs();
        plugin->reset();
        pass.activationMs = std::max(pass.activationMs, player.blockMs());
    }

    std::vector<double> ordinary;
    for (int i = 0; i < kOrdinaryBlocks; ++i)
        ordinary.push_back(player.blockMs());
    pass.slowestOrdinaryMs = std::ranges::max(ordinary);
    std::ranges::nth_element(ordinary, ordinary.begin() + kOrdinaryBlocks / 2);
    pass.ordinaryMs = ordinary[kOrdinaryBlocks / 2];

    // Every parameter that hosts see, one a block, in turn.
    for (const double position : kPositions)
        for (const Host::ParameterInfo& parameter : plugin->parameters())
            pass.changing.note(player.blockMs([&] { plugin->automate(parameter.name, position, 0); }), parameter.name);
    plugin->set("Bypass", 0.0f);

    const Host::Bytes state = plugin->state();
    for (int restore = 0; restore < kRestarts; ++restore) {
        plugin->setState(state);
        pass.restoreMs = std::max(pass.restoreMs, player.blockMs());
        for (int i = 0; i < 4; ++i)
            player.blockMs();
    }
    return pass;
}

std::string libraryOf(const std::string& plugin, Host::Format format, const std::string& dist) {
    if (dist.empty())
        return plugin;
    const std::filesystem::path folder(dist);
    return (format == Host::Format::Vst3 ? folder / "VST3" / (plugin + ".vst3") : folder / "VST2" / (plugin + ".dll"))
        .string();
}

}  // namespace

void measureAndPrintWorstBlocks(const std::vector<std::string>& plugins, const std::string& dist) {
    std::printf("\nWorst blocks of %d frames at %.0f Hz, where one lasts %.2f ms; the calmest of %d instances, in ms\n",
                kBlock, kRate, kRealTimeMs, kPasses);
    std::printf("%-20s %-11s | %8s %8s | %8s %-24s | %10s | %8s\n", "", "", "ordinary", "slowest", "changing",
                "(the parameter)", "activation", "restore");
    for (const std::string& name : plugins) {
        for (const Setting& setting : kSettings) {
            Pass calmest;
            for (int i = 0; i < kPasses; ++i) {
                const Pass pass = measurePass(libraryOf(name, setting.format, dist), setting, equipmentFor(name));
                if (i == 0) {
                    calmest = pass;
                    continue;
                }
                calmest.ordinaryMs = std::min(calmest.ordinaryMs, pass.ordinaryMs);
                calmest.slowestOrdinaryMs = std::min(calmest.slowestOrdinaryMs, pass.slowestOrdinaryMs);
                if (pass.changing.ms < calmest.changing.ms)
                    calmest.changing = pass.changing;
                calmest.activationMs = std::min(calmest.activationMs, pass.activationMs);
                calmest.restoreMs = std::min(calmest.restoreMs, pass.restoreMs);
            }
            std::printf("%-20s %-11s | %8.3f %8.3f | %8.3f %-24s | %10.3f | %8.3f\n", name.c_str(), setting.name,
                        calmest.ordinaryMs, calmest.slowestOrdinaryMs, calmest.changing.ms,
                        ("(" + calmest.changing.cause + ")").c_str(), calmest.activationMs, calmest.restoreMs);
            std::fflush(stdout);
        }
    }
}

}  // namespace Bench
