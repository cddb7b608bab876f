/*
 * Runs the benchmark that the first argument names and passes it the remaining arguments. The
 * audio and plugins commands share one case selection, so the libraries listed for a filter belong
 * to the cases that the same filter times. The FFT comparison is done here, against reference
 * times from the command line, while the other measurements are left to their own functions. A
 * missed target is only printed: the exit code is 1 for an exception and 2 for a command or
 * argument count that does not fit.
 */
#include "AudioBench.h"
#include "EditorBench.h"
#include "InstanceBench.h"
#include "RealtimeBench.h"
#include "Timing.h"

#include "CORE/FftSetup.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace {

using namespace Bench;

constexpr const char* kUsage =
    "bench audio FILTER      times the cases whose name contains FILTER\n"
    "bench plugins FILTER    names the libraries that those cases need\n"
    "bench instances NAME... times the creation of instances and editors\n"
    "bench worst FILTER [DIST] the worst blocks of the plug-ins whose name contains FILTER,\n"
    "                        from a dist/ folder if one is given\n"
    "bench fft NS...         times the FFT, given what fftw-reference printed\n";

/// Our FFT may take this many times as long as FFTW's.
constexpr double kAllowedFftRatio = 2.0;

/// Whatever the case of the letters; an empty filter is in every name.
bool contains(std::string_view name, std::string_view filter) {
    // The parameters are unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // The empty filter needs its own test: searching for nothing yields an empty range, which
    // would otherwise read as not found.
    return filter.empty() || !std::ranges::search(name, filter, sameLetter).empty();
}

std::vector<Case> selectCases(std::string_view filter) {
    std::vector<Case> cases = chainCases();
    std::ranges::move(pluginCases(), std::back_inserter(cases));
    std::erase_if(cases, [&](const Case& benchCase) { return !contains(benchCase.name, filter); });
    return cases;
}

void benchAudio(std::string_view filter) {
    const std::vector<Case> cases = selectCases(filter);
    if (cases.empty())
        throw std::runtime_error("no case has this in its name: " + std::string(filter));
    printHeading();
    for (const Case& benchCase : cases)
        measureAndPrint(benchCase);
    measureAndPrintEditors(cases);
}

double timeFft(int length, FftHint hint, decltype(ippsFFTFwd_RToPack_32f) transform) {
    IppPtr<RealFftSpec> spec;
    IppPtr<std::uint8_t> work;
    const IppPtr<float> in{ippsMalloc_32f(length)}, out{ippsMalloc_32f(length)};
    // The buffers are checked before the spec is created, and a failure of either ends the command
    // through main's handler.
    if (!in || !out || !createRealFftSpec(spec, fftOrder(length), FftScaling::None, hint, work))
        throw std::bad_alloc();
    std::ranges::copy(Host::noise(1.0f, length), in.get());
    return nanosecondsPerTransform(length, [&] { transform(in.get(), out.get(), spec.get(), work.get()); });
}

void benchFft(std::span<const std::string> referenceTimes) {
    std::printf("%-16s %9s %9s %9s %6s\n", "Real FFT, ns", "SSE2", "widest", "FFTW", "ratio");
    // Reference times are consumed in loop order, forward then inverse for each length. The
    // iterator is not checked here; main admits the command only with exactly two times per
    // length.
    auto reference = referenceTimes.begin();
    for (int length : kFftLengths)
        for (const auto& [name, transform] :
             {std::pair{"forward", &ippsFFTFwd_RToPack_32f}, std::pair{"inverse", &ippsFFTInv_PackToR_32f}}) {
            const double baseline = timeFft(length, FftHint::Baseline, transform);
            const double widest = timeFft(length, FftHint::Fast, transform);
            // Text that is not a number makes std::stod throw, which ends the run with exit code
            // 1.
            const double fftw = std::stod(*reference++);
            // The verdict uses the widest variant: 300 ns against a reference of 200 ns is a ratio
            // of 1.50 and met, while 450 ns is 2.25 and MISSED.
            std::printf("%-8s %7d %9.0f %9.0f %9.0f %6.2f %s\n", name, length, baseline, widest, fftw, widest / fftw,
                        widest <= kAllowedFftRatio * fftw ? "met" : "MISSED");
        }
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string command = argc > 1 ? argv[1] : "";
    // The cap keeps the range valid without a command: with argc 1 it starts and ends at argv + 1,
    // and with argc 4 it holds the last two arguments.
    const std::vector<std::string> arguments(argv + std::min(argc, 2), argv + argc);
    const std::string filter = arguments.empty() ? "" : arguments.front();
    if (command == "audio") {
        benchAudio(filter);
    } else if (command == "plugins") {
        const std::vector<Case> cases = selectCases(filter);
        // A name is printed once per matching case, so it can appear several times.
        for (const Case& benchCase : cases)
            if (!benchCase.plugin.empty())
                std::puts(benchCase.plugin.c_str());
        for (const std::string& name : editorPlugins(cases))
            std::puts(name.c_str());
    } else if (command == "worst" && arguments.size() <= 2) {
        std::vector<std::string> plugins = pluginNames();
        std::erase_if(plugins, [&](const std::string& name) { return !contains(name, filter); });
        measureAndPrintWorstBlocks(plugins, arguments.size() == 2 ? arguments[1] : "");
    } else if (command == "instances" && !arguments.empty()) {
        measureAndPrintInstances(arguments);
    } else if (command == "fft" && arguments.size() == 2 * std::size(kFftLengths)) {
        benchFft(arguments);
    } else {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "\nbench: %s\n", error.what());
    return 1;
}
