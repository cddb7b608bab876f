#pragma once

#include "host/Plugin.h"

#include <algorithm>
#include <stdexcept>

namespace Suite {

/// What the checks that every plug-in passes need to know about one of them.
struct Row {
    std::string name;
    /// What the plug-in calls itself, where that is not the name of its file.
    std::string shownName = name;
    std::string uniqueId;
    /// The long names of the effect's own parameters that hosts see, in order. The five common ones follow them.
    std::vector<std::string> parameters;
    bool hasSideChain = false;
    /// In frames, at 44100 Hz.
    int latency = 89;
    /// Runs at 44100 Hz inside, between converters whose delay falls between frames.
    bool convertsRate = false;
    /// Settings under which the direct sound of an impulse is the highest peak of the output.
    std::vector<Host::Setting> dry;
    /// Settings, other than the defaults, under which the effect is hard at work.
    std::vector<Host::Setting> working;
    /// Settings under which the effect goes on sounding for long after its input, where it can; else the working ones.
    std::vector<Host::Setting> ringing;
    /// The parameters whose changes are known to allocate.
    std::vector<std::string> allocating;
    /// Gives the effect what it needs to do anything, where settings can't.
    void (*equip)(Host::Plugin&) = [](Host::Plugin&) {};
};

/// Each file in plugins/ defines it.
extern const Row kRow;

/// The folder of factory presets that the build wrote for this plug-in and compiled into it.
extern const char* const kFactoryPresets;

/// An instance for measuring the effect itself: without the output limiter, and with these settings.
inline std::unique_ptr<Host::Plugin> load(std::vector<Host::Setting> settings = {},
                                          Host::Format format = Host::Format::Vst3) {
    auto plugin = Host::Plugin::load(kRow.name, format);
    settings.insert(settings.begin(), {"Output Limiter", 0.0f});
    plugin->set(settings);
    return plugin;
}

/// Gives the effect what it needs and the settings under which it is hard at work.
inline void setToWork(Host::Plugin& plugin) {
    kRow.equip(plugin);
    plugin.set(kRow.working);
}

/// How long the output goes on above -120 dBFS after the input: frames from the input's end to the last such sample,
/// on either side. The input is followed by so many frames of silence.
inline size_t measuredRing(Host::Plugin& plugin, Host::Stereo input, size_t silence) {
    constexpr float kFloor = 1e-6f;
    const size_t inputFrames = input.size();
    input.resize(inputFrames + silence);
    const Host::Stereo output = plugin.render(input);
    const size_t end = std::max(Host::endAbove(output.left, kFloor), Host::endAbove(output.right, kFloor));
    return end > inputFrames ? end - inputFrames : 0;
}

/// The tail that the plug-in reports; it must report one.
inline int64_t reportedTail(Host::Plugin& plugin) {
    const std::optional<int64_t> tail = plugin.tail();
    if (!tail)
        throw std::runtime_error("no tail is reported");
    return *tail;
}

}  // namespace Suite
