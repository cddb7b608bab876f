/*
 * Runs one plug-in from the shell: reports on it, renders a file through it, photographs its
 * editor or leaves the editor open for a person. wmain turns the arguments into UTF-8, lets
 * Options::parse read them and picks a row of kCommands. Each command gets its plug-in from load,
 * which leaves it prepared and set up; shot and edit share withEditor and differ only in how they
 * finish. Errors travel as exceptions up to wmain.
 */
#include "CORE/TextConversion.h"
#include "Options.h"
#include "host/AudioThread.h"
#include "host/Wav.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <stdexcept>

using namespace Host;

namespace {

constexpr int kComeToRestMs = 600;  // meters rise and knobs glide over many ticks

// The order matters: the settings come after the preset, so a setting given on the command line
// wins over the preset's value for the same parameter.
std::unique_ptr<Plugin> load(const Options& options, double rate) {
    // Only a guess for when no format was given. The match is on the exact lower-case ending, so
    // "Echo.dll" counts as Vst2 and anything else as Vst3.
    const Format byName = options.plugin.ends_with(".dll") ? Format::Vst2 : Format::Vst3;
    auto plugin = Plugin::load(options.plugin, options.format.value_or(byName));
    plugin->prepare(rate, options.blockSize);
    plugin->transport.tempo = options.tempo;
    if (!options.preset.empty())
        plugin->loadPreset(options.preset);
    plugin->set(options.settings);
    return plugin;
}

// The values listed are those after the preset and the settings, since load has already applied
// them.
void info(const Options& options) {
    const auto plugin = load(options, options.rate);
    const Identity& identity = plugin->identity();
    // Four characters packed into one number, the first in the top byte: 0x41424344 prints as
    // 'ABCD'. %c keeps just the low byte of each shifted value.
    const int32_t id = identity.uniqueId;
    std::printf("%s by %s, id '%c%c%c%c'\n", identity.name.c_str(), identity.vendor.c_str(), id >> 24, id >> 16,
                id >> 8, id);
    std::printf("latency %d frames at %g Hz; side-chain: %s; editor: %s\n", plugin->latency(), options.rate,
                identity.hasSideChain ? "yes" : "no", identity.hasEditor ? "yes" : "no");
    if (const std::optional<int64_t> tail = plugin->tail(); !tail)
        std::printf("tail: not stated\n");
    else if (*tail == Plugin::kEndless)
        std::printf("tail: endless\n");
    else
        std::printf("tail %lld frames (%.3f s)\n", static_cast<long long>(*tail),
                    static_cast<double>(*tail) / options.rate);

    std::printf("\n%-32s %-20s %-12s %s\n", "NAME", "SHORT NAME", "PLAIN VALUE", "SHOWN AS");
    for (const auto& [name, shortName] : plugin->parameters())
        std::printf("%-32s %-20s %-12g %s\n", name.c_str(), shortName.c_str(), plugin->get(name),
                    plugin->text(name).c_str());

    std::printf("\n%-32s %-20s %s\n", "STRING ID", "PLAIN VALUE", "RANGE");
    for (const StoredParameter& stored : storedParameters(plugin->state()))
        std::printf("%-32s %-20g %g to %g\n", stored.id.c_str(), stored.value, stored.min, stored.max);
}

void render(const Options& options) {
    Wav wav = readWav(options.files[0]);
    // Lengthens the input so that what rings on after its end is rendered too: 0.5 s at 44100 Hz
    // adds 22050.
    wav.audio.resize(wav.audio.size() + static_cast<size_t>(options.tailSeconds * wav.sampleRate));
    const Stereo sideChain = options.sideChain.empty() ? Stereo() : readWav(options.sideChain).audio;
    // The file's own rate is used here, so `options.rate` plays no part in rendering.
    const auto plugin = load(options, wav.sampleRate);
    wav.audio =
        options.raw ? plugin->render(wav.audio, sideChain) : plugin->renderAligned(std::move(wav.audio), sideChain);
    writeWav(options.files[1], wav);
}

/// Opens the editor, starts the audio and takes the actions; then it is the caller's turn.
void withEditor(const Options& options, const std::function<void(EditorWindow&)>& finish) {
    // A recording named by `input` replaces the demo loop and brings its own rate. With neither,
    // the loop stays empty and no audio thread is started.
    Wav loop{options.play ? demoLoop(options.rate) : Stereo(), options.rate};
    if (!options.input.empty())
        loop = readWav(options.input);

    const auto plugin = load(options, loop.sampleRate);
    EditorWindow& window = plugin->openEditor();
    // Declared after the plug-in, so it is destroyed first and never outlives the plug-in it
    // refers to.
    std::optional<AudioThread> audio;
    if (loop.audio.size() > 0)
        audio.emplace(*plugin, std::move(loop.audio));
    for (const auto& action : options.actions) {
        action(window);
        window.settle();
    }
    finish(window);
}

void shot(const Options& options) {
    withEditor(options, [&](EditorWindow& window) {
        // Longer than the settling after each action, so that the picture shows the controls at
        // their final places.
        window.pump(kComeToRestMs);
        window.screenshot().savePng(options.files[0]);
    });
}

void edit(const Options& options) {
    withEditor(options, [](EditorWindow& window) {
        // Each settle pumps for kSettleMs, so a click on the close button ends the loop within
        // about that time.
        while (!window.closeRequested())
            window.settle();
    });
}

// A command runs only if both its name and its number of files match; "render" with one file gets
// the usage text instead.
struct Command {
    std::string_view name;
    size_t fileCount;
    void (*run)(const Options&);
};

constexpr Command kCommands[] = {{"info", 0, info}, {"render", 2, render}, {"shot", 1, shot}, {"edit", 0, edit}};

}  // namespace

// The try block spans the whole function, so errors from parsing and from the commands end up in
// one place. The exit code is 0 for success, 1 for an exception and 2 for a command line that fits
// no command.
int wmain(int argumentCount, wchar_t** wideArguments) try {
    for (std::FILE* stream : {stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);  // no carriage returns for the shell that reads this

    std::vector<std::string> arguments;
    for (int i = 1; i < argumentCount; ++i)
        arguments.push_back(Core::toUtf8(wideArguments[i]));
    const Options options = Options::parse(arguments);

    for (const Command& command : kCommands) {
        if (options.command == command.name && options.files.size() == command.fileCount) {
            command.run(options);
            return 0;
        }
    }
    std::fputs(kUsage, stderr);
    return 2;
} catch (const std::exception& error) {
    std::fprintf(stderr, "host: %s\n", error.what());
    return 1;
}
