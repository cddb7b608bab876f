/*
 * Does the part of driving a plug-in that is the same for all formats, and leaves the rest to
 * virtual functions of the format classes. Audio goes from `render`, which cuts it into blocks,
 * through the size check in `process` to `processUnannounced`, which fills in silence and moves
 * the transport. Parameter names are resolved to indices into the parameter list; names that match
 * no long name are looked for in the state blob before the short names.
 */
#include "host/Plugin.h"

#include "host/AaxPlugin.h"
#include "host/File.h"
#include "host/Vst2Plugin.h"
#include "host/Vst3Plugin.h"

#include <algorithm>
#include <stdexcept>

namespace Host {

std::unique_ptr<Plugin> Plugin::load(const std::string& nameOrPath, Format format) {
    const std::string path = libraryPath(nameOrPath, format);
    switch (format) {
    case Format::Vst2:
        return std::make_unique<Vst2Plugin>(path);
    case Format::Vst3:
        return std::make_unique<Vst3Plugin>(path);
    case Format::Aax:
        return std::make_unique<AaxPlugin>(path);
    }
    throw std::runtime_error("unknown format");
}

std::optional<int> Plugin::findIndex(std::string_view name) const {
    const auto found = std::ranges::find(parameterList, name, &ParameterInfo::name);
    if (found == parameterList.end())
        return std::nullopt;
    return static_cast<int>(found - parameterList.begin());
}

std::optional<int> Plugin::findShortName(std::string_view name) const {
    const auto found = std::ranges::find(parameterList, name, &ParameterInfo::shortName);
    if (found == parameterList.end())
        return std::nullopt;
    if (std::ranges::count(parameterList, name, &ParameterInfo::shortName) > 1)
        throw std::runtime_error(self.name + " has more than one parameter with the short name \"" + std::string(name) +
                                 "\": give its long name or its string id");
    return static_cast<int>(found - parameterList.begin());
}

int Plugin::indexOf(std::string_view name) const {
    if (const auto index = findIndex(name))
        return *index;
    if (const auto index = findShortName(name))
        return *index;
    throw std::runtime_error(self.name + " shows no parameter \"" + std::string(name) + '"');
}

Plugin& Plugin::converter() {
    // Loaded on first need from this instance's own path, then kept. The VST 3 class has to
    // override `toPlain` and `toNormalized`, since the defaults come here and each twin would load
    // another.
    if (!vst3Twin)
        vst3Twin = load(library.path(), Format::Vst3);
    return *vst3Twin;
}

float Plugin::get(std::string_view name) {
    std::optional<int> index = findIndex(name);
    if (!index) {
        // One copy serves both the test and the lookup, so they see the same state.
        const Bytes blob = state();
        if (hasStoredValue(blob, name))
            return storedValue(blob, name);
        index = shortNameOrThrow(name);
    }
    return static_cast<float>(toPlain(*index, getNormalizedAt(*index)));
}

void Plugin::set(std::string_view name, float value) {
    std::optional<int> index = findIndex(name);
    if (!index) {
        const Bytes blob = state();
        // The plain value goes into the blob as it is; only the path by index normalizes it.
        if (hasStoredValue(blob, name))
            return setState(withStoredValue(blob, name, value));
        index = shortNameOrThrow(name);
    }
    setNormalizedAt(*index, toNormalized(*index, value));
}

int Plugin::shortNameOrThrow(std::string_view name) const {
    if (const auto index = findShortName(name))
        return *index;
    throw std::runtime_error("there is no parameter \"" + std::string(name) +
                             "\" by long name, string id or short name (see info)");
}

void Plugin::set(const std::vector<Setting>& settings) {
    for (const Setting& setting : settings)
        set(setting.name, setting.value);
    reset();
}

void Plugin::prepare(double newRate, int maxBlockSize) {
    // The rate and size change only while the plug-in is stopped, and before `start`, which works
    // with them.
    stop();
    rate = newRate;
    maxFrames = maxBlockSize;
    // A maximum of 64 leaves 64 frames here, one of 8192 leaves 512.
    silence.resize(static_cast<size_t>(std::min(maxBlockSize, kDefaultBlockSize)));  // grows with the blocks
    start();
}

void Plugin::reset() {
    prepare(rate, maxFrames);
}

void Plugin::process(const Block& block) {
    if (block.frames > maxFrames)
        throw std::runtime_error("the block is larger than announced");
    processUnannounced(block);
}

void Plugin::processUnannounced(const Block& block) {
    Block complete = block;
    // Grown before its address is taken, because resizing may move the buffer.
    if (silence.size() < static_cast<size_t>(block.frames))
        silence.resize(static_cast<size_t>(block.frames));
    // Only the left pointer is tested, so callers set both or neither.
    if (!complete.sideChain[0])
        complete.sideChain = {silence.data(), silence.data()};
    processBlock(complete);
    // Moved after the call, so that during it the position is that of the block's first frame.
    if (transport.playing)
        transport.position += block.frames;
}

Stereo Plugin::render(const Stereo& input, const Stereo& sideChain) {
    if (sideChain.size() != 0 && sideChain.size() != input.size())
        throw std::runtime_error("the side-chain signal is not as long as the input");
    Stereo output(input.size());
    // With a block size of 512, 1200 frames go as 512, 512 and 176.
    for (size_t at = 0; at < input.size(); at += static_cast<size_t>(maxFrames)) {
        Block block{{&input.left[at], &input.right[at]},
                    {&output.left[at], &output.right[at]},
                    static_cast<int>(std::min(input.size() - at, static_cast<size_t>(maxFrames)))};
        if (sideChain.size() != 0)
            block.sideChain = {&sideChain.left[at], &sideChain.right[at]};
        process(block);
    }
    return output;
}

Stereo Plugin::renderAligned(Stereo input, Stereo sideChain) {
    const int delay = latency();
    // The extra silence pushes out the delayed end. With a latency of 64, 1000 frames become 1064,
    // and dropping the first 64 leaves 1000 again.
    input.resize(input.size() + static_cast<size_t>(delay));
    // `render` insists on equal lengths, while an empty signal has to stay empty to mean none.
    if (sideChain.size() != 0)
        sideChain.resize(input.size());
    Stereo output = render(input, sideChain);
    for (Samples* channel : {&output.left, &output.right})
        channel->erase(channel->begin(), channel->begin() + delay);
    return output;
}

void Plugin::loadPreset(const std::string& path) {
    const std::vector<StoredParameter> before = storedParameters(state());
    setState(stateOfPreset(readFile(path)));
    Bytes loaded = state();
    // Values whose id starts with an underscore are written back over those of the preset, and the
    // plug-in gets them all in one further `setState`.
    for (const StoredParameter& parameter : before)
        if (parameter.id.starts_with('_'))
            loaded = withStoredValue(loaded, parameter.id, parameter.value);
    setState(loaded);
}

EditorWindow& Plugin::openEditor(Wait wait) {
    if (!window) {
        auto opened = std::make_unique<EditorWindow>(self.name, [this] { idleEditor(); });
        opened->show(attachEditor(opened->handle()));
        // Kept only once the editor is attached, so a failure there leaves no window behind; after
        // a failure to draw, `closeEditor` can still detach it.
        window = std::move(opened);
        if (wait == Wait::Settled)
            window->settle();
        else if (!window->pumpUntilDrawn())
            throw std::runtime_error("the editor does not draw");
    }
    return *window;
}

void Plugin::closeEditor() {
    // The editor sits inside the window, so it is detached before the window goes.
    if (window)
        detachEditor();
    window.reset();
}

void Plugin::record(Edit::Kind kind, int index, double value) {
    // An index outside the list is recorded as its number, such as "99". The list is read without
    // the lock, so it must not change while edits come in.
    const bool known = index >= 0 && index < std::ssize(parameterList);
    const std::scoped_lock lock(editsMutex);
    edits.push_back({kind, known ? parameterList[static_cast<size_t>(index)].name : std::to_string(index), value});
}

std::vector<Edit> Plugin::takeEdits() {
    const std::scoped_lock lock(editsMutex);
    return std::exchange(edits, {});
}

}  // namespace Host
