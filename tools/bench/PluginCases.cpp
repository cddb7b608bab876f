/*
 * Holds the table of plug-in settings to be timed and turns it into benchmark cases. The table is
 * rebuilt on each call of rows(), and three views are derived from it: the full cases, the
 * distinct plug-in names, and the special preparation that a plug-in needs. Nothing is loaded
 * while the cases are listed; a library is loaded when a case's create function runs with a block
 * size.
 */
#include "AudioBench.h"

#include <algorithm>

namespace Bench {
namespace {

struct Row {
    const char* plugin;
    const char* variant;  ///< what sets this row apart, or ""
    int target;           ///< times real time at blocks of 512; 0 for none
    // The defaults from here on let a positional row stop early. Rows are written in member order,
    // so moving a member changes what their values mean.
    std::vector<Host::Setting> settings = {};
    Input input = Input::Noise;
    void (*prepare)(Host::Plugin&) = nullptr;  ///< for what settings cannot do
    // When this is above 0 the target is ignored for the verdict. The rows that use it name their
    // members, which lets them skip input and prepare.
    double atMostNanoseconds = 0.0;            ///< a frame, in place of `target`
};

void loadImpulseOfThreeSeconds(Host::Plugin& plugin) {
    // Reads the current state, puts a stereo noise impulse of 132300 frames into it, which is 3
    // seconds at 44100 Hz, and restores the result.
    plugin.setState(Host::withImpulse(plugin.state(), Host::stereoNoise(0.05f, 3 * 44100, 7)));
}

std::vector<Row> rows() {
    const std::vector<Host::Setting> threeBandsDriven{
        {"DistLevelB0", 0.7f}, {"DistLevelB1", 0.7f}, {"DistLevelB2", 0.7f}};
    const std::vector<Host::Setting> fourBands{{"EQ1_Gain", 3}, {"EQ2_Gain", -3}, {"EQ3_Gain", 3}, {"EQ4_Gain", -3}};
    // A copy with one more setting, so the two equalizer rows differ in the limiter alone and
    // their times can be compared.
    std::vector<Host::Setting> fourBandsWithoutLimiter = fourBands;
    fourBandsWithoutLimiter.push_back({"Output Limiter", 0});
    return {
        // Distortion
        {"YOX Distortion", "digital", 1200, {{"DistLevel", 0.7f}}},
        {"YOX Distortion", "digital, asymmetric", 1200, {{"DistLevel", 0.7f}, {"DistSymmetry", 0.5f}}},
        {"YOX Distortion", "clip", 1200, {{"DistLevel", 0.7f}, {"DistAlgorithm", 1}}},
        {"YOX Distortion", "logic", 1200, {{"DistLevel", 0.7f}, {"DistAlgorithm", 2}}},
        {"YOX Distortion", "silence", 1200, {{"DistLevel", 0.7f}}, Input::Silence},
        {"YOX MB Distortion", "three bands", 500, threeBandsDriven},
        {"YOX MB Distortion", "silence", 500, threeBandsDriven, Input::Silence},
        {"YOX Bitcrusher", "", 1500, {{"CrusherBits", 0.5f}}},
        {"YOX Bitcrusher", "every sample", 1500, {{"CrusherBits", 0.5f}, {"CrusherRate", 44100}}},

        // Dynamics
        {"YOX Compressor", "compressing", 1100, {{"ComprssorThreshold", 0.05f}}},
        {"YOX Compressor", "automatic release", 1100, {{"ComprssorThreshold", 0.05f}, {"ComprssorRelease", 24}}},
        {"YOX Compressor", "silence", 1100, {{"ComprssorThreshold", 0.05f}}, Input::Silence},
        {"YOX Limiter", "limiting", 1100, {}, Input::LoudNoise},
        {"YOX Limiter", "automatic release", 1100, {{"LimiterRelease", 1}}, Input::LoudNoise},

        // Reverb and stereo
        {"YOX GatedReverb", "", 500, {{"HPFilter", 0.3f}}},
        {"YOX GatedReverb", "silence", 500, {{"HPFilter", 0.3f}}, Input::Silence},
        {"YOX Grimeroom", "", 250, {{"ReverbLPF", 0.3f}}},
        {"YOX Grimeroom", "silence", 250, {{"ReverbTime", 0}}, Input::Silence},
        {"YOX Spanlink", "", 1100, {{"DelayRight", 12}, {"StereoLevel", 150}}},

        // Delay
        {"YOX Delay", "", 650},
        {"YOX Delay", "every stage", 0, {{"DelayType", 6}, {"Modulation", 1}, {"Ghost Q", 0.5f}, {"Lofi", -0.5f}}},
        {"YOX Delay", "silence", 600, {}, Input::Silence},

        // Modulation
        {"YOX Phaser", "", 600},
        {"YOX Phaser", "24 all-passes", 0, {{"PhaserStages", 12}}},
        {"YOX Phaser", "silence", 600, {}, Input::Silence},
        {"YOX Flanger", "", 1000},
        {"YOX Flanger", "feedback, silence", 1000, {{"FlangerFeedback", 0.9f}}, Input::Silence},
        {"YOX Wobblex", "", 1000},
        {"YOX Wobblex", "panner", 0, {{"RingModMode", 1}}},
        {"YOX Wobblex", "vibrato", 0, {{"RingModMode", 2}}},
        {"YOX Wobblex", "nasty, swept", 0, {{"RingModMode", 3}, {"RingModLFOStrth", 0.3f}}},
        {"YOX Chorus", "", 600},
        {"YOX Chorus", "four stages", 0, {{"ChorusStages", 4}}},

        // Equalizer
        {.plugin = "YOX Equalizer",
         .variant = "four bands",
         .target = 0,
         .settings = fourBands,
         .atMostNanoseconds = 12},
        {.plugin = "YOX Equalizer",
         .variant = "four bands, output limiter off",
         .target = 0,
         .settings = fourBandsWithoutLimiter,
         .atMostNanoseconds = 8},
        {"YOX Equalizer", "silence", 1500, {{"EQ1_Gain", 3}, {"EQ2_Type", 3}}, Input::Silence},

        // Impulse
        {"YOX Impulse", "3 s", 200, {}, Input::Noise, loadImpulseOfThreeSeconds},
        {"YOX Impulse", "3 s, silence", 200, {}, Input::Silence, loadImpulseOfThreeSeconds},
    };
}

Processor load(const Row& row, int blockSize) {
    // Shared ownership is needed because std::function requires a copyable callable, and a lambda
    // holding a unique_ptr is not.
    const std::shared_ptr plugin = Host::Plugin::load(row.plugin, Host::Format::Vst2);
    plugin->prepare(Host::kDefaultRate, blockSize);
    // This runs after the rate and block size are known and before the settings, so the row's
    // settings have the last word over any state that it restores.
    if (row.prepare)
        row.prepare(*plugin);
    plugin->set(row.settings);
    return [plugin](const Host::Block& block) { plugin->process(block); };
}

}  // namespace

// Returns the preparation of the first row for this plug-in that has one, or an empty function
// that callers must test before calling. The result points to a free function, so it stays valid
// after the temporary table is gone.
Equipment equipmentFor(const std::string& plugin) {
    for (const Row& row : rows())
        if (row.plugin == plugin && row.prepare)
            return row.prepare;
    return {};
}

std::vector<std::string> pluginNames() {
    std::vector<std::string> names;
    // The linear search keeps the order of first appearance, which a set would lose; the table is
    // short enough for it.
    for (const Row& row : rows())
        if (std::ranges::find(names, row.plugin) == names.end())
            names.emplace_back(row.plugin);
    return names;
}

std::vector<Case> pluginCases() {
    std::vector<Case> cases;
    // The lambda copies its row because the table is a temporary that ends with this loop, while
    // create is called later. The separator is added only for a variant: "YOX Distortion" with
    // "clip" becomes "YOX Distortion, clip", and "YOX Delay" with an empty variant stays as it is.
    for (const Row& row : rows())
        cases.push_back({std::string(row.plugin) + (*row.variant ? ", " : "") + row.variant, row.plugin, row.target,
                         row.input, [row](int blockSize) { return load(row, blockSize); }, row.atMostNanoseconds});
    return cases;
}

}  // namespace Bench
