#pragma once

#include "host/EditorWindow.h"
#include "host/Format.h"
#include "host/Module.h"
#include "host/Signals.h"
#include "host/State.h"

#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace Host {

struct Identity {
    std::string name;
    std::string vendor;
    int32_t uniqueId = 0;
    bool hasSideChain = false;
    bool hasEditor = false;

    bool operator==(const Identity&) const = default;
};

struct ParameterInfo {
    std::string name;
    std::string shortName;

    bool operator==(const ParameterInfo&) const = default;
};

/// A parameter and its plain value, as `Plugin::set` takes them.
struct Setting {
    std::string name;
    float value;
};

struct Transport {
    double tempo = 120.0;
    bool playing = true;
    int64_t position = 0;  ///< frames; advances while playing

    double quarterNotes(double rate) const { return static_cast<double>(position) / rate * tempo / 60.0; }
    double barStart(double rate) const {
        return 4.0 * static_cast<double>(static_cast<int64_t>(quarterNotes(rate) / 4.0));
    }
};

/// The buffers of one process call. Outputs may be the inputs. Without a side-chain signal the plug-in gets silence.
struct Block {
    std::array<const float*, 2> input;
    std::array<float*, 2> output;
    int frames;
    std::array<const float*, 2> sideChain{};
};

/// One step of a gesture that the plug-in reported.
struct Edit {
    enum class Kind { Begin, Perform, End };

    Kind kind;
    std::string name;
    double normalized = 0.0;  ///< of Perform
};

/// A key as hosts pass it on: `virtualKey` is the VST code (4 Return, 11 to 14 left, up, right, down).
struct HostKey {
    char character = 0;
    int virtualKey = 0;
    Modifiers modifiers{};
};

/// One instance of a built plug-in, driven through its exports as a host would, whatever the format.
///
///     auto delay = Host::Plugin::load("YOX Delay", Host::Format::Vst3);
///     delay->set({{"Output Limiter", 0}, {"Delay Mix", 0.5f}});
///     const Host::Stereo echoes = delay->renderAligned(Host::impulse(0.5f, 44100));
///
/// Mistakes, such as an unknown parameter, throw std::runtime_error. One thread may process while the thread that
/// loaded the plug-in uses parameters, state and editor.
class Plugin {
public:
    static constexpr int kDefaultBlockSize = 512;

    /// Takes a name such as "YOX Delay", or a path. The plug-in is ready to process at 44100 Hz.
    static std::unique_ptr<Plugin> load(const std::string& nameOrPath, Format format);
    virtual ~Plugin() = default;

    const Module& module() const { return library; }
    const Identity& identity() const { return self; }
    /// In frames.
    virtual int latency() = 0;
    /// For how many frames the output goes on after the input has fallen silent, as the plug-in reports it: kEndless
    /// for ever, nothing where it leaves that to the host or the format has no such notion.
    static constexpr int64_t kEndless = std::numeric_limits<int64_t>::max();
    virtual std::optional<int64_t> tail() { return std::nullopt; }

    // Parameters. Those that hosts see go by their long name, such as "Input Gain", or by their short name, such as
    // "Input Gain" or "DelayMix", where no other parameter has it.
    const std::vector<ParameterInfo>& parameters() const { return parameterList; }
    double normalized(std::string_view name) { return getNormalizedAt(indexOf(name)); }
    /// Takes effect at once, as automation does: gains ramp.
    void setNormalized(std::string_view name, double value) { setNormalizedAt(indexOf(name), value); }
    /// Takes effect within the next block: at that frame in VST 3, otherwise at its start.
    void automate(std::string_view name, double value, int frame) { automateAt(indexOf(name), value, frame); }
    /// The value as displayed, with its unit.
    std::string text(std::string_view name) { return textAt(indexOf(name)); }

    /// The plain value. A parameter that hosts don't see goes by its string id, as `StoredParameter` has it. A name
    /// is taken as a long name first, then as a string id, then as a short name.
    float get(std::string_view name);
    /// Sets a plain value. A string id, such as "DistAlgorithm", reaches any parameter, and gives it exactly this
    /// value; but it goes through the state, so the effect resets. Names are taken as by `get`.
    void set(std::string_view name, float value);
    /// Sets several plain values, then resets, so that no ramp follows.
    void set(const std::vector<Setting>& settings);

    // Audio.
    /// Stops the plug-in, announces the rate and the largest block, and starts it again.
    void prepare(double rate, int maxBlockSize = kDefaultBlockSize);
    /// Stops the plug-in and starts it again.
    void reset();
    double sampleRate() const { return rate; }
    int blockSize() const { return maxFrames; }
    /// One process call of at most `blockSize` frames.
    void process(const Block& block);
    /// One process call of any length, as a host makes that breaks what it announced.
    void processUnannounced(const Block& block);
    /// Processes in blocks of `blockSize`. A side-chain signal is as long as the input.
    Stereo render(const Stereo& input, const Stereo& sideChain = {});
    /// As `render`, with the reported latency taken out, as a host does: output frame n belongs to input frame n.
    Stereo renderAligned(Stereo input, Stereo sideChain = {});

    Transport transport;

    // State. It is the plug-in's own blob, without a format's framing, so it moves between formats.
    virtual Bytes state() = 0;
    virtual void setState(const Bytes& blob) = 0;
    /// Loads an .fxPreset file. As in the editor, the gains and the output limiter stay as they are.
    void loadPreset(const std::string& path);

    // Editor.
    enum class Wait { Settled, FirstDrawing };
    /// Opens it in a window of its own, unless it is open, and waits until it has settled, or only for its first
    /// drawing.
    EditorWindow& openEditor(Wait wait = Wait::Settled);
    void closeEditor();
    /// Passes a key press on through the plug-in interface; true when the editor used it.
    virtual bool sendKey(const HostKey& key) = 0;
    /// Likewise for a turn of the wheel, which acts where the mouse is.
    virtual bool sendWheel(float distance) = 0;
    /// What the plug-in has reported since the last call.
    std::vector<Edit> takeEdits();

protected:
    explicit Plugin(const std::string& path) : library(path) {}

    /// With `sampleRate` and `blockSize`.
    virtual void start() = 0;
    virtual void stop() = 0;
    /// The side-chain pointers are set.
    virtual void processBlock(const Block& block) = 0;
    virtual double getNormalizedAt(int index) = 0;
    virtual void setNormalizedAt(int index, double value) = 0;
    virtual void automateAt(int index, double value, int /*frame*/) { setNormalizedAt(index, value); }
    virtual std::string textAt(int index) = 0;
    virtual double toPlain(int index, double value) { return converter().toPlain(index, value); }
    virtual double toNormalized(int index, double plain) { return converter().toNormalized(index, plain); }
    /// Opens the editor inside the window and answers its size.
    virtual Size attachEditor(void* parentWindow) = 0;
    virtual void detachEditor() = 0;
    virtual void idleEditor() {}

    /// Only VST 3 tells how a position maps to a plain value, so the other formats ask a second instance.
    Plugin& converter();
    /// [any]
    void record(Edit::Kind kind, int index, double value = 0.0);

    Identity self;
    std::vector<ParameterInfo> parameterList;

private:
    /// By long name.
    std::optional<int> findIndex(std::string_view name) const;
    /// By short name; throws when more than one parameter has it.
    std::optional<int> findShortName(std::string_view name) const;
    int shortNameOrThrow(std::string_view name) const;
    /// By long name, then by short name.
    int indexOf(std::string_view name) const;

    Module library;
    std::unique_ptr<Plugin> vst3Twin;
    std::unique_ptr<EditorWindow> window;
    double rate = kDefaultRate;
    int maxFrames = kDefaultBlockSize;
    Samples silence = Samples(kDefaultBlockSize);
    std::mutex editsMutex;
    std::vector<Edit> edits;
};

}  // namespace Host
