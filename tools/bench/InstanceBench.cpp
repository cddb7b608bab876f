/*
 * Measures what further instances of a plug-in cost once one is already loaded, and prints a row
 * with a verdict per limit. For each name it keeps a first instance alive, creates eight more
 * while timing them and watching the process's private memory, then opens and closes each one's
 * editor in turn. Times are reported as medians, memory as an average per instance.
 */
#include "InstanceBench.h"

#include "host/Format.h"
#include "host/Plugin.h"
#include "host/ProcessCounters.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace Bench {
namespace {

constexpr double kAllowedCreationMs = 20.0;
constexpr double kAllowedInstanceMegabytes = 16.0;
constexpr double kAllowedEditorMs = 100.0;
constexpr double kAllowedLibraryMegabytes = 6.0;
constexpr double kMegabyte = 1 << 20;
constexpr int kInstances = 8;

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy to sort. With the eight values used here it returns index 4, the fifth
// smallest, not a mean of the middle two; the list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

const char* verdict(double value, double allowed) {
    return value <= allowed ? "met" : "MISSED";
}

}  // namespace

void measureAndPrintInstances(std::span<const std::string> plugins) {
    std::printf("\n%-20s | %12s %12s %14s %12s |\n", "Beyond the first", "create, ms", "memory, MB", "editor opens, ms",
                "library, MB");
    for (const std::string& name : plugins) {
        // Loaded before any measurement and held to the end of the loop body, so work done once
        // per library stays out of the figures.
        const auto first = Host::Plugin::load(name, Host::Format::Vst3);

        std::vector<std::unique_ptr<Host::Plugin>> more;
        std::vector<double> creation;
        const size_t memoryBefore = Host::ProcessCounters::now().privateBytes;
        for (int i = 0; i < kInstances; ++i) {
            const auto start = Clock::now();
            more.push_back(Host::Plugin::load(name, Host::Format::Vst3));
            creation.push_back(millisecondsSince(start));
        }
        // Both readings become doubles before the subtraction, so a drop in memory gives a
        // negative number instead of wrapping around.
        const double megabytes =
            (static_cast<double>(Host::ProcessCounters::now().privateBytes) - static_cast<double>(memoryBefore)) /
            kMegabyte / kInstances;

        // One untimed opening takes the cost of whatever the first editor sets up for later ones.
        first->openEditor();
        first->closeEditor();
        std::vector<double> opening;
        for (const auto& plugin : more) {
            const auto start = Clock::now();
            plugin->openEditor(Host::Plugin::Wait::FirstDrawing);
            opening.push_back(millisecondsSince(start));
            plugin->closeEditor();
        }

        // The size is that of the VST 2 library, although the instances above are VST 3.
        const double library =
            static_cast<double>(std::filesystem::file_size(Host::libraryPath(name, Host::Format::Vst2))) / kMegabyte;
        const double created = median(creation), opened = median(opening);
        const bool impulse = name == "YOX Impulse";  // its impulse is its own
        std::printf("%-20s | %5.1f %-6s %5.1f %-6s %7.1f %-6s %5.2f %-6s |\n", name.c_str(), created,
                    verdict(created, kAllowedCreationMs), megabytes,
                    impulse ? "" : verdict(megabytes, kAllowedInstanceMegabytes), opened,
                    verdict(opened, kAllowedEditorMs), library, verdict(library, kAllowedLibraryMegabytes));
        std::fflush(stdout);
    }
}

}  // namespace Bench
